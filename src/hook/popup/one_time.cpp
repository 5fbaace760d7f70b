// Which stored values make a one-time popup needless.
#include "hook/popup/one_time.h"

#include <new>

#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "hook/popup/popup_item.h"

namespace vasko {

std::unique_ptr<OneTime> OneTime::Create(std::shared_ptr<PopupItem> item, const PopupNames& popups) {
  if (!item) return nullptr;
  return IgnoringErrors([&]() -> std::unique_ptr<OneTime> {
    ValueMap values = BuildValueMap(*item, popups);
    if (values.empty()) return nullptr;
    return MakeUnique(new (std::nothrow) OneTime(std::move(item), std::move(values)),
                      "Bad Allocation : OneTime.");
  });
}

OneTime::ValueMap OneTime::BuildValueMap(const PopupItem& item, const PopupNames& popups) {
  ValueMap values;
  for (const std::wstring& name : popups) {
    if (item.GetCapsValue(name + L"_onetime") != L"yes") continue;
    // The other popups have no values that count, and so are always shown.
    const Popup* popup = FindPopup(name);
    const bool counts =
        popup && (popup->kind == PopupKind::JobType || popup->kind == PopupKind::Authentications);
    values[name] = counts ? popup->values : ValueMap::mapped_type();
  }
  return values;
}

bool OneTime::IsToBeShown(const std::wstring& popup) const {
  const auto entry = values_.find(popup);
  if (entry == values_.end()) return true;
  return IgnoringErrors(true, [&] {
    bool any_met = false;
    for (const wchar_t* value : entry->second) {
      const Need need = NeedOf(value);
      if (need == Need::Missing) return true;
      any_met |= need == Need::Met;
    }
    return !any_met;
  });
}

OneTime::Need OneTime::NeedOf(const std::wstring& value) const {
  // A value that may stay empty counts as present, except the user id.
  if (!item_->IsStringFeature(value) && value != L"userid") return Need::Met;
  if (!item_->GetStoredValue(value).empty()) return Need::Met;

  // A job has one of the two passwords, depending on whether its data are encrypted.
  const bool is_encryption_password = value == L"pdldataencrypt_password";
  if (!is_encryption_password && value != L"password") return Need::Missing;
  const bool encrypted = item_->GetCapsValue(L"pdldataencrypt") == L"on";
  return encrypted == is_encryption_password ? Need::Missing : Need::NotForThisJob;
}

}  // namespace vasko
