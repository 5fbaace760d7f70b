// The stored presets that a screen shows, in the order in which it shows them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "screen/presets/context.h"
#include "screen/presets/item.h"

namespace vasko::Shortcut {

inline constexpr wchar_t kDevicePropertiesScreen[] = L"deviceproperties";
inline constexpr wchar_t kDocumentPropertiesScreen[] = L"documentproperties";

class Manager {
 public:
  // Loads the presets of `in_storages` in the order that `storage` keeps. On the way it brings the user's own
  // order up to date, and removes documents that are no presets.
  static std::shared_ptr<Manager> Create(
      const std::shared_ptr<Storage>& storage, const std::shared_ptr<Storage>& factory,
      const std::shared_ptr<Storage>& shared, const std::shared_ptr<Storage>& personal,
      std::vector<std::shared_ptr<Storage>> in_storages, const std::shared_ptr<Context>& context,
      const std::shared_ptr<ScreenModel>& model, const std::wstring& screen_name);

  // Find has an item for each of these names, and for no other.
  const Names& GetNames() const { return names_; }
  std::shared_ptr<Item> Find(const std::wstring& name) const;

 private:
  Manager(std::shared_ptr<Storage> storage, std::shared_ptr<Storage> factory, std::shared_ptr<Storage> shared,
          std::shared_ptr<Storage> personal, std::shared_ptr<Context> context);

  void Load(std::vector<std::shared_ptr<Storage>> storages, ScreenModel& model,
            const std::wstring& screen_name);
  Names LoadEntries(const std::vector<std::shared_ptr<Storage>>& storages, const Names& order);
  bool LoadEntry(const std::wstring& name, const std::shared_ptr<Storage>& storage);
  Names ReadCommonOrder();
  Names ReadUserOrder();
  void FoldUserOrder(Names& order);

  std::map<std::wstring, std::shared_ptr<Item>> entries_;
  Names names_;
  const std::shared_ptr<Storage> storage_;
  const std::shared_ptr<Storage> factory_;
  const std::shared_ptr<Storage> shared_;
  const std::shared_ptr<Storage> personal_;
  const std::shared_ptr<Context> context_;
};

// The shared manager has the factory and the shared presets and the personal one the user's, except where
// users order the presets themselves: there the personal manager has them all.
class StoredPresets {
 public:
  static constexpr unsigned kSharedManager = 1;
  static constexpr unsigned kPersonalManager = 2;
  static constexpr unsigned kBothManagers = kSharedManager | kPersonalManager;

  static std::shared_ptr<StoredPresets> Create(const std::shared_ptr<Storage>& factory,
                                               const std::shared_ptr<Storage>& shared,
                                               const std::shared_ptr<Storage>& personal,
                                               const std::shared_ptr<Context>& context,
                                               const std::shared_ptr<ScreenModel>& model,
                                               const std::wstring& screen_name);

  // The shared manager comes first.
  Names GetNames(unsigned managers = kBothManagers) const;
  std::shared_ptr<Item> Find(const std::wstring& name, unsigned managers = kBothManagers) const;

 private:
  StoredPresets() = default;

  std::shared_ptr<Manager> shared_manager_;
  std::shared_ptr<Manager> personal_manager_;
};

}  // namespace vasko::Shortcut
