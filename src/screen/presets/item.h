// A preset: a named set of feature values that can be applied in one step.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "screen/presets/state.h"
#include "screen/presets/storage.h"

namespace vasko::Shortcut {

inline constexpr wchar_t kDefaultName[] = L"default";
inline constexpr wchar_t kUntitledName[] = L"untitled";

class Item {
 public:
  virtual ~Item() = default;

  // The key under which it is stored, not what the user sees.
  const std::wstring& GetName() const { return name_; }
  Kind GetType() const { return type_; }

  // "name", "name_id", "comment" and the like; empty when it has none.
  virtual std::wstring GetText(const std::wstring& key) const = 0;
  virtual FeatureValues GetSettings() const = 0;
  // Answers the features whose value did not take.
  virtual Names Apply() = 0;

 protected:
  Item(std::wstring name, Kind type, std::shared_ptr<State> state)
      : state_(std::move(state)), name_(std::move(name)), type_(type) {}

  const std::shared_ptr<State> state_;

 private:
  const std::wstring name_;
  const Kind type_;
};

// The two presets that are never stored.
class Entry final : public Item {
 public:
  // The defaults of the captured features.
  static std::shared_ptr<Entry> MakeDefault(const std::shared_ptr<State>& state);
  // Whatever the screen shows when that matches no preset.
  static std::shared_ptr<Entry> MakeUntitled();

  std::wstring GetText(const std::wstring& key) const override;
  FeatureValues GetSettings() const override;
  Names Apply() override;

 private:
  using Item::Item;
};

class StoredEntry final : public Item {
 public:
  // Throws std::bad_alloc when the document is missing, cannot be read or is no preset.
  static std::shared_ptr<StoredEntry> Create(const std::wstring& name,
                                             const std::shared_ptr<Storage>& storage,
                                             const std::shared_ptr<State>& state);
  // Whether the document was read and is no preset.
  static bool IsDamaged(const std::wstring& name, Storage& storage);

  std::wstring GetText(const std::wstring& key) const override;
  FeatureValues GetSettings() const override { return settings_; }
  Names Apply() override { return state_->Apply(settings_); }

 private:
  StoredEntry(const std::wstring& name, const std::shared_ptr<Storage>& storage, std::shared_ptr<State> state)
      : Item(name, storage->GetKind(), std::move(state)), storage_(storage) {}

  bool Load();

  const std::shared_ptr<Storage> storage_;
  FeatureValues settings_;
  std::map<std::wstring, std::wstring> texts_;
};

}  // namespace vasko::Shortcut
