// Setting up a dialog's presets from the printer's settings and the user's rights, and their display names.
#include "screen/presets/shortcut_binding.h"

#include "common/host/borrowed.h"
#include "common/printer/driver_info.h"
#include "common/storage/local_storage.h"
#include "common/system/scopes.h"
#include "common/util/guards.h"
#include "screen/presets/printer_access.h"
#include "screen/presets/required.h"
#include "screen/presets/storages.h"

namespace vasko {
namespace {

using namespace Shortcut;

// The wordings of presets are those of this feature's elements.
constexpr wchar_t kWordingFeature[] = L"shortcut";

constexpr wchar_t kCurrentNamePath[] = L".shortcut_current_name";
constexpr wchar_t kProhibitedNamesPath[] = L".shortcut_prohibited_names";
constexpr wchar_t kNewNamePath[] = L".shortcut_new_name";

}  // namespace

ShortcutBinding::ShortcutBinding(PrintDatabasesIF* databases, std::shared_ptr<ScreenModel> model,
                                 std::shared_ptr<LocalStorage> local_storage,
                                 std::shared_ptr<DriverInfo> driver_info, std::wstring screen_name)
    : databases_(databases),
      model_(std::move(model)),
      local_storage_(std::move(local_storage)),
      driver_info_(std::move(driver_info)),
      screen_name_(std::move(screen_name)) {
  Require(model_, "model");
  Require(local_storage_, "localStorage");
  Require(driver_info_, "driverInfo");
}

void ShortcutBinding::InitForScreen() {
  if (screen_name_ == kDevicePropertiesScreen) Init();
}

bool ShortcutBinding::Init() {
  const bool users_may_register =
      model_->GetValue(L"shortcut_prohibitusersregistering").value_or(L"off") == L"off";
  const std::wstring repository = model_->GetValue(L"usersetting_repository").value_or(L"");
  writable_ = IsWritable();

  const std::wstring printer_name = driver_info_->GetPrinterName();
  const auto auth = Auth::Create(!CanAdministerPrinter(printer_name), users_may_register);
  const auto registry = driver_info_->GetPrinterRegistry();
  const auto factory = MakeFactoryStorage(auth, local_storage_, registry, printer_name);
  if (!factory->Exists(kSettingsDocument)) return false;
  const auto shared = MakeSharedStorage(auth, registry, printer_name);
  const auto personal = MakePersonalStorage(auth, local_storage_, repository, driver_info_->GetDriverName(),
                                            printer_name, registry);

  if (IsOn(L"exportallsettingofshortcut")) export_all_ = true;
  const auto context = Context::Create(auth, model_, factory, shared, personal, export_all_);
  const auto stored = StoredPresets::Create(factory, shared, personal, context, model_, screen_name_);
  const std::wstring current = CurrentName();
  selection_ = Selection::Create(current, stored, context);
  stored_ = stored;

  if (IsOn(L"unregisteredpreset_hidden")) hide_unregistered_ = true;
  PublishCurrentName(current);
  PublishProhibitedNames();
  return true;
}

std::wstring ShortcutBinding::CurrentName() const {
  return model_->GetValue(L"shortcut_current").value_or(kUntitledName);
}

// Not knowing answers false: it never keeps the dialog from opening.
bool ShortcutBinding::IsWritable() const {
  return IgnoringErrors([&] {
    return driver_info_->IsWritable() ||
           WriteWithFullAccess(driver_info_->GetPrinterName(), [](const PrinterRegistry& data) {
             return data.WriteDword(L"Registry_Writable", 1, kUiScope);
           });
  });
}

std::wstring ShortcutBinding::DisplayText(const std::shared_ptr<Item>& item, const std::wstring& key) const {
  if (!item) return {};
  const std::wstring text = item->GetText(key);
  return text.empty() ? ElementWordingOrName(databases_, kWordingFeature, item->GetText(key + L"_id")) : text;
}

std::wstring ShortcutBinding::DisplayName(const std::wstring& name) const {
  return DisplayText(selection_->FindItem(name), L"name");
}

// The name that "untitled" takes up. Empty when it is hidden and there is no wording for that.
std::wstring ShortcutBinding::UnregisteredWording() const {
  return hide_unregistered_ ? ReadElementWording(databases_, kWordingFeature, L"usersetting_name")
                            : DisplayName(kUntitledName);
}

// `find` tells which item a listed name stands for.
template <class Find>
Names ShortcutBinding::DisplayNamesOf(Kind kind, Find find) const {
  Names texts;
  for (const std::wstring& name : stored_->GetNames()) {
    if (const auto item = find(name); item && item->GetType() == kind)
      texts.push_back(DisplayText(item, L"name"));
  }
  return texts;
}

void ShortcutBinding::PublishCurrentName(const std::wstring& name) {
  if (!selection_) return;
  Json::Value& published = local_storage_->TemporaryDocument();
  std::wstring text = DisplayName(name);
  if (text == JsonGetString(published, kCurrentNamePath)) return;
  if (name == kUntitledName) {
    if (std::wstring wording = UnregisteredWording(); !wording.empty()) text = std::move(wording);
  }
  JsonSetString(published, kCurrentNamePath, text);
}

void ShortcutBinding::PublishProhibitedNames() {
  if (!selection_) return;
  Names texts = {DisplayName(kDefaultName)};
  if (std::wstring wording = UnregisteredWording(); !wording.empty()) texts.push_back(std::move(wording));
  // A stored preset that goes by a built-in name is seen as the built-in one here.
  AppendNames(texts, DisplayNamesOf(ePERSONAL, [&](const auto& name) { return selection_->FindItem(name); }));
  local_storage_->SetTempStringList(kProhibitedNamesPath, texts);
}

bool ShortcutBinding::IsNameTaken(const std::wstring& name, Kind kind, bool force) const {
  if (!selection_ || kind > ePERSONAL) return false;
  if (name == DisplayName(kDefaultName) || name == UnregisteredWording()) return true;
  if (kind == ePERSONAL && !force && IsOn(L"shortcut_overwrite")) return false;
  return Contains(DisplayNamesOf(kind, [&](const auto& listed) { return stored_->Find(listed); }), name);
}

bool ShortcutBinding::AcceptsNewName() const {
  const std::wstring name = JsonGetString(local_storage_->TemporaryDocument(), kNewNamePath);
  return !name.empty() && !IsNameTaken(name, ePERSONAL, /*force=*/false);
}

}  // namespace vasko
