// What OK and Cancel do in a popup, and what becomes of one that fails to open.
#include "hook/popup/popup_dialog.h"

#include "common/host/borrowed.h"
#include "common/util/guards.h"
#include "hook/popup/login_check.h"
#include "model/screen_model.h"

namespace vasko {

PopupOutcome PopupDialog::GetOutcome() const {
  if (!opened_) return PopupOutcome::Failed;
  return IsAccepted() ? PopupOutcome::Confirmed : PopupOutcome::Cancelled;
}

void PopupDialog::OnInitDialog(HWND window) {
  opened_ = AtBoundary([&] {
    Dialog::OnInitDialog(window);
    return validator_ != nullptr;
  });
  // Such a dialog could never be confirmed, so showing it would force the user to cancel the job.
  if (!opened_) OnCancel();
}

bool PopupDialog::OnOk() {
  return IgnoringErrors([&] { return Confirm(); });
}

void PopupDialog::OnCancel() {
  IgnoringErrors([&] { Dismiss(); });
}

bool SingleSignOnPopupDialog::OnOk() {
  if (!CanAccept()) return false;
  if (LoginCheck(TypedValue(L"loginusername"), TypedValue(L"loginpassword"))) {
    Accept();
    return true;
  }
  const std::wstring text = ReadWording(databases_, L"warning_authentication_singlesignon");
  const std::wstring caption = ReadWording(databases_, L"dialog_warning");
  MessageBoxW(window_, text.c_str(), caption.c_str(), MB_OK | MB_ICONWARNING);
  return false;
}

std::wstring SingleSignOnPopupDialog::TypedValue(const std::wstring& name) const {
  const SharedFeature feature = model_ ? model_->GetFeature(name) : nullptr;
  return feature ? CopyText(feature->current_value) : std::wstring();
}

}  // namespace vasko
