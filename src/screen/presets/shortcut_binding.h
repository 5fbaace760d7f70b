// A dialog's presets, and what its layout gets to see of them through "temp:" locations.
#pragma once

#include <memory>
#include <string>

#include "screen/presets/selection.h"

namespace vasko {

class DriverInfo;
class LocalStorage;

// Until Init has succeeded there are no presets: nothing is published, and no name is taken.
class ShortcutBinding {
 public:
  // Throws std::invalid_argument when one of the three shared parts is missing.
  ShortcutBinding(PrintDatabasesIF* databases, std::shared_ptr<ScreenModel> model,
                  std::shared_ptr<LocalStorage> local_storage, std::shared_ptr<DriverInfo> driver_info,
                  std::wstring screen_name);

  // Runs Init for the screen "deviceproperties". For any other screen that is up to the binding's maker.
  void InitForScreen();
  // False when the printer has no factory settings. Throws when they name no features.
  bool Init();

  // What the feature "shortcut_current" names.
  std::wstring CurrentName() const;
  // Whether the printer's data can be written. Finds out by writing a test value.
  bool IsWritable() const;
  // What IsWritable answered during Init.
  bool WasWritable() const { return writable_; }

  // The item's text for the key, else the wording of its text for KEY_id, else that id. `item` may be null.
  std::wstring DisplayText(const std::shared_ptr<Shortcut::Item>& item, const std::wstring& key) const;

  // ".shortcut_current_name": the display name of this preset.
  void PublishCurrentName(const std::wstring& name);
  // ".shortcut_prohibited_names": the display names that a new personal preset may not take.
  void PublishProhibitedNames();

  // Whether a display name is reserved, or belongs to a preset of the kind. Unless `force` is set, personal
  // presets do not count while they may be overwritten.
  bool IsNameTaken(const std::wstring& name, Shortcut::Kind kind, bool force) const;
  // Whether ".shortcut_new_name" holds a name under which a personal preset may be saved.
  bool AcceptsNewName() const;

  std::shared_ptr<ScreenModel> GetScreenModel() const { return model_; }
  std::shared_ptr<LocalStorage> GetLocalStorage() const { return local_storage_; }
  std::shared_ptr<Shortcut::Selection> GetSelection() const { return selection_; }
  std::wstring GetScreenName() const { return screen_name_; }

 private:
  bool IsOn(const std::wstring& feature) const { return model_->GetValue(feature) == L"on"; }
  std::wstring DisplayName(const std::wstring& name) const;
  std::wstring UnregisteredWording() const;
  template <class Find>
  Shortcut::Names DisplayNamesOf(Shortcut::Kind kind, Find find) const;

  PrintDatabasesIF* const databases_;
  const std::shared_ptr<ScreenModel> model_;
  const std::shared_ptr<LocalStorage> local_storage_;
  const std::shared_ptr<DriverInfo> driver_info_;
  const std::wstring screen_name_;

  // Both or neither.
  std::shared_ptr<Shortcut::StoredPresets> stored_;
  std::shared_ptr<Shortcut::Selection> selection_;
  // "untitled" goes by another wording.
  bool hide_unregistered_ = false;
  bool export_all_ = false;
  bool writable_ = false;
};

}  // namespace vasko
