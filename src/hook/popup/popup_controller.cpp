// The conditions of the popups, and their run from the first to the last.
#include "hook/popup/popup_controller.h"

#include <string_view>

#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "hook/popup/login_check.h"
#include "hook/popup/one_time.h"
#include "hook/popup/popup_dialog_model.h"
#include "hook/popup/popup_item.h"

namespace vasko {

bool PopupController::Init(PrinterHandleIF* printer, PrintDatabasesIF* databases) {
  if (!printer || !databases) return false;
  return IgnoringErrors([&] {
    item_ = MakeShared(PopupItem::Create(module_, lock_, printer, store_, databases));
    enabled_popups_ = item_->GetEnabledPopups();
    return !enabled_popups_.empty();
  });
}

bool PopupController::IsItemEnabled(const std::wstring& name) const {
  // The kind is whatever follows the first prefix found, the longer one first.
  std::wstring_view kind;
  for (const std::wstring_view prefix : {L"ui_popup_", L"popup_"}) {
    if (const std::size_t at = name.find(prefix); at != std::wstring::npos) {
      kind = std::wstring_view(name).substr(at + prefix.size());
      break;
    }
  }
  const Popup* popup = FindPopup(L"popup_" + std::wstring(kind));
  if (!popup || !item_) return false;
  switch (popup->kind) {
    case PopupKind::JobType:
      return item_->HasFeature(L"jobtype") && !Is(L"jobtype", L"saveoverlaydata") &&
             !Is(L"jobtype", L"storeoverlaydata");
    case PopupKind::UserCode:
      return item_->HasFeature(L"usercode") && !UsesAuthentication();
    case PopupKind::SingleSignOn:
      return UsesAuthentication() && !IsSignedOn() && !Is(L"rad", L"on");
    case PopupKind::Authentications:
      return UsesAuthentication() && !Is(L"rad", L"on");
    case PopupKind::BillingCode:
      return item_->HasFeature(L"billingcode") &&
             (!item_->HasFeature(L"jobtype") ||
              (!Is(L"jobtype", L"documentserver") && !Is(L"jobtype", L"documentserverrgb")));
  }
  return false;
}

bool PopupController::Is(const wchar_t* name, const wchar_t* value) const {
  return item_->GetCapsValue(name) == value;
}

bool PopupController::UsesAuthentication() const {
  return Is(L"userauthentication", L"on") && !Is(L"enableuserauthentication", L"notsupport");
}

bool PopupController::IsSignedOn() const {
  return LoginCheck(item_->GetCapsValue(L"loginusername"), item_->GetCapsValue(L"loginpassword"));
}

bool PopupController::RunStartDocPre(PrinterHandleIF* printer, PrintDatabasesIF* databases,
                                     JobValueStoreIF* /*job_values*/) {
  if (!Init(printer, databases)) return true;
  const auto model = PopupDialogModel::Create(module_, lock_, printer, databases);
  return !model || AtBoundary(true, [&] { return RunPopups(*model); });
}

bool PopupController::RunPopups(const PopupDialogModel& model) {
  item_->PrepareValues(enabled_popups_);
  const auto one_time = OneTime::Create(item_, enabled_popups_);
  for (const std::wstring& name : enabled_popups_) {
    // Asked only now, because the answers to the earlier popups count.
    if (!IsItemEnabled(name) || (one_time && !one_time->IsToBeShown(name))) continue;
    const PopupOutcome outcome = model.RunDialog(name);
    if (outcome == PopupOutcome::Cancelled) return false;
    if (outcome == PopupOutcome::Failed) return true;
  }
  item_->SaveValues(enabled_popups_);
  return true;
}

bool PopupController::RunStartDocPost(PrinterHandleIF* printer, PrintDatabasesIF* databases,
                                      JobValueStoreIF* job_values) {
  if (job_values && Init(printer, databases)) PopupItem::ClearSensitiveValues(job_values);
  return true;
}

}  // namespace vasko
