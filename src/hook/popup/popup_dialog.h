// The dialogs of the popups.
#pragma once

#include "screen/dialog.h"

namespace vasko {

enum class PopupOutcome {
  Confirmed,
  Cancelled,
  // There was no dialog to run.
  Skipped,
  // Through a fault, the user had no say.
  Failed,
};

// Its owner is the application's window, so OK and Cancel tell no property sheet of a change.
class PopupDialog : public Screen::Dialog {
 public:
  using Dialog::Dialog;

  // How the modal run ended.
  PopupOutcome GetOutcome() const;

  bool OnOk() override;
  void OnCancel() override;

 private:
  void OnInitDialog(HWND window) override;

  bool opened_ = false;
};

// Lets the user leave with OK only with their own Windows name and password.
class SingleSignOnPopupDialog final : public PopupDialog {
 public:
  using PopupDialog::PopupDialog;

  bool OnOk() override;

 private:
  std::wstring TypedValue(const std::wstring& name) const;
};

}  // namespace vasko
