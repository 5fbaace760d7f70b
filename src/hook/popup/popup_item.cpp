// Which popups are switched on, and their display and store rules.
#include "hook/popup/popup_item.h"

#include <algorithm>
#include <new>

#include "common/host/borrowed.h"
#include "common/host/event_params.h"
#include "common/storage/serialize.h"
#include "common/storage/stream_access.h"
#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "hook/popup/vasko_storage.h"

namespace vasko {
namespace {

constexpr const wchar_t* kSensitiveValues[] = {L"userid",
                                               L"password",
                                               L"documentserver_password",
                                               L"username",
                                               L"filename",
                                               L"documentserver_filename",
                                               L"usercode",
                                               L"loginusername",
                                               L"loginpassword",
                                               L"billingcode",
                                               L"documentserver_folderpassword",
                                               L"documentserver_foldernumber",
                                               L"userid_type",
                                               L"userdomainname",
                                               L"pdldataencrypt_password"};

// Value names by rule key.
using Rules = std::map<std::wstring, std::wstring>;

constexpr wchar_t kDisplay[] = L"_display";
constexpr wchar_t kStore[] = L"_store";

std::wstring RuleKey(bool ui, const wchar_t* value, const wchar_t* suffix) {
  return std::wstring(ui ? kUiPrefix : L"") + L"popup_" + value + suffix;
}

Rules GetRules(const PopupNames& popups, const wchar_t* suffix) {
  Rules rules;
  for (const std::wstring& name : popups) {
    const Popup* popup = FindPopup(name);
    if (!popup) continue;
    for (const wchar_t* value : popup->values) {
      rules.emplace(RuleKey(name.starts_with(kUiPrefix), value, suffix), value);
    }
  }
  return rules;
}

Rules GetDisplayRules(const PopupNames& popups) { return GetRules(popups, kDisplay); }

Rules GetStoreRules(const PopupNames& popups) { return GetRules(popups, kStore); }

}  // namespace

std::unique_ptr<PopupItem> PopupItem::Create(HINSTANCE module, CriticalSectionLock* lock,
                                             PrinterHandleIF* printer, VaskoStorageIF* store,
                                             PrintDatabasesIF* databases) {
  if (!module || !lock || !printer || !store || !databases) return nullptr;
  return IgnoringErrors([&] {
    auto item = MakeUnique(new (std::nothrow) PopupItem(store), "Bad Allocation : PopupItem.");
    item->Init(module, lock, printer, databases);
    return item;
  });
}

PopupItem::PopupItem(VaskoStorageIF* store) : store_(store) {}

PopupItem::~PopupItem() = default;

void PopupItem::Init(HINSTANCE module, CriticalSectionLock* lock, PrinterHandleIF* printer,
                     PrintDatabasesIF* databases) {
  caps_ = OrThrow(databases->GetCapsDB(), "Bad Allocation : CapsDB.");
  serializer_ = Serialize::Create(module, lock, printer, caps_);
  initial_values_ = SerializeJobValues();
  LoadSettings();
}

void PopupItem::LoadSettings() {
  const auto store_if_one_time = [this](const wchar_t* key) {
    return GetCapsValue(key) == L"yes" ? L"yes" : L"no";
  };
  if (IsOn(L"ui_popup_jobtype")) {
    AddSettings({L"filename", L"documentserver_filename"}, L"default",
                store_if_one_time(L"ui_popup_jobtype_onetime"));
    AddSettings({L"documentserver_password", L"pdldataencrypt_password"},
                GetCapsValue(L"ui_popup_password_display"), GetCapsValue(L"ui_popup_password_store"));
  }
  if (IsOn(L"ui_popup_usercode")) AddSettings({L"usercode"}, L"default", L"no");
  if (IsOn(L"ui_popup_billingcode")) AddSettings({L"billingcode"}, L"default", L"no");
  if (IsOn(L"ui_popup_authentications")) {
    AddSettings({L"loginusername", L"loginpassword", L"userdomainname"}, L"default",
                store_if_one_time(L"ui_popup_authentications_onetime"));
  } else if (IsOn(L"ui_popup_singlesignon")) {
    AddSettings({L"loginusername", L"loginpassword"}, L"default", L"yes");
  }
}

void PopupItem::AddSettings(std::initializer_list<const wchar_t*> values, const std::wstring& display,
                            const std::wstring& store) {
  for (const wchar_t* value : values) {
    settings_.emplace(RuleKey(/*ui=*/true, value, kDisplay), display);
    settings_.emplace(RuleKey(/*ui=*/true, value, kStore), store);
  }
}

std::wstring PopupItem::GetSetting(const std::wstring& key) const {
  const auto setting = settings_.find(key);
  return setting == settings_.end() ? std::wstring() : setting->second;
}

PopupNames PopupItem::GetEnabledPopups() const {
  return IgnoringErrors([&] {
    PopupNames names;
    for (const Popup& popup : AllPopups()) {
      const std::wstring ui_name = std::wstring(kUiPrefix) + popup.name;
      if (IsOn(popup.name)) {
        names.push_back(popup.name);
      } else if (IsOn(ui_name)) {
        names.push_back(ui_name);
      }
    }
    return names;
  });
}

std::wstring PopupItem::GetCapsValue(const std::wstring& name) const {
  return IgnoringErrors([&] { return ReadCapsValue(caps_, name).value_or(L""); });
}

bool PopupItem::HasFeature(const std::wstring& name) const {
  return IgnoringErrors([&] { return static_cast<bool>(BorrowFeature(caps_, name)); });
}

bool PopupItem::IsStringFeature(const std::wstring& name) const {
  return IgnoringErrors([&] {
    const BorrowedFeature feature = BorrowFeature(caps_, name);
    return TrappingFaults([&] {
      const StringPart* part = feature ? feature->String() : nullptr;
      return part && part->required;
    });
  });
}

std::wstring PopupItem::GetStoredValue(const std::wstring& name) const {
  return IgnoringErrors([&] {
    Bytes job_code = store_->GetCurrentJobCode().value_or(Bytes());
    const auto reader = StreamAccess::Create(&job_code);
    return reader ? reader->GetString(name) : std::wstring();
  });
}

// A built-in display rule holds over the printer's...
std::wstring PopupItem::GetDisplayRule(const std::wstring& key) const {
  const std::wstring setting = GetSetting(key);
  return setting.empty() ? GetCapsValue(key) : setting;
}

// ...but the printer's store rule holds over a built-in one.
std::wstring PopupItem::GetStoreRule(const std::wstring& key) const {
  const BorrowedFeature feature = BorrowFeature(caps_, key);
  return feature ? CopyText(feature->current_value) : GetSetting(key);
}

void PopupItem::PrepareValues(const PopupNames& popups) {
  IgnoringErrors([&] {
    for (const auto& [key, value] : GetDisplayRules(popups)) {
      if (GetDisplayRule(key) == L"blank") caps_->SetValue(value.c_str(), L"", 1);
    }
  });
}

Bytes PopupItem::SerializeJobValues() const {
  Bytes block;
  if (serializer_) serializer_->Write(block);
  return block;
}

void PopupItem::SaveValues(const PopupNames& popups) {
  IgnoringErrors([&] {
    Bytes fresh_values = SerializeJobValues();
    MergeStoredValues(fresh_values, popups);
  });
}

void PopupItem::MergeStoredValues(Bytes& fresh_values, const PopupNames& popups) {
  const auto initial = StreamAccess::Create(&initial_values_);
  const auto fresh = StreamAccess::Create(&fresh_values);
  if (!initial || !fresh) return;
  const std::vector<std::wstring> initial_names = initial->GetNames();
  const std::vector<std::wstring> fresh_names = fresh->GetNames();
  if (initial_names.empty() || fresh_names.empty()) return;

  for (const auto& [key, value] : GetStoreRules(popups)) {
    if (GetStoreRule(key) != L"yes") continue;
    const bool in_both = std::ranges::count(initial_names, value) && std::ranges::count(fresh_names, value);
    std::wstring text = in_both ? fresh->GetString(value) : std::wstring();
    // A failure reads as empty too, and must not wipe what the user has stored. This read throws.
    if (text.empty()) text = ReadCapsValue(caps_, value).value_or(L"");
    if (!initial->SetString(value, text)) return;
  }
  initial->Flush();
  store_->SetCurrentJobCode(initial_values_);
}

void PopupItem::ClearSensitiveValues(JobValueStoreIF* job_values) {
  if (!job_values) return;
  // Each name on its own: a removal that fails must not leave the later ones, passwords among them, in the
  // job.
  for (const wchar_t* name : kSensitiveValues) IgnoringErrors([&] { job_values->RemoveValue(name); });
}

}  // namespace vasko
