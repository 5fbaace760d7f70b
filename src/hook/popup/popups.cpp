// The table of popups.
#include "hook/popup/popups.h"

namespace vasko {
namespace {

constexpr const wchar_t* kJobTypeValues[] = {L"userid",
                                             L"password",
                                             L"documentserver_password",
                                             L"username",
                                             L"filename",
                                             L"documentserver_filename",
                                             L"documentserver_folderpassword",
                                             L"pdldataencrypt_password"};
constexpr const wchar_t* kUserCodeValues[] = {L"usercode"};
constexpr const wchar_t* kSingleSignOnValues[] = {L"loginusername", L"loginpassword"};
constexpr const wchar_t* kAuthenticationValues[] = {L"loginusername", L"loginpassword", L"userdomainname"};
constexpr const wchar_t* kBillingCodeValues[] = {L"billingcode"};

constexpr Popup kPopups[] = {
    {PopupKind::JobType, L"popup_jobtype", L"dialog_jobtype_popup", kJobTypeValues},
    {PopupKind::UserCode, L"popup_usercode", L"dialog_usercode", kUserCodeValues},
    {PopupKind::SingleSignOn, L"popup_singlesignon", L"dialog_authentication", kSingleSignOnValues},
    {PopupKind::Authentications, L"popup_authentications", L"dialog_authentication", kAuthenticationValues},
    {PopupKind::BillingCode, L"popup_billingcode", L"dialog_billingcode", kBillingCodeValues},
};

}  // namespace

std::span<const Popup> AllPopups() { return kPopups; }

const Popup* FindPopup(std::wstring_view name) {
  if (name.starts_with(kUiPrefix)) name.remove_prefix(kUiPrefix.size());
  for (const Popup& popup : kPopups) {
    if (name == popup.name) return &popup;
  }
  return nullptr;
}

}  // namespace vasko
