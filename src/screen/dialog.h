// A screen in a dialog window of its own, modal or modeless.
#pragma once

#include "common/util/win32.h"

#include <memory>
#include <string>

#include "screen/screen.h"

namespace vasko {

class Command;

// OK commits the values. Cancel puts back the values and the local storage as they were when it opened.
// The object outlives its window, and can be run again.
class Screen::Dialog : public Screen {
 public:
  // `owner` may be null.
  Dialog(std::wstring name, const ScreenParams& params, HWND owner);
  ~Dialog() override;

  // Both do nothing while the window exists. The window of Create lasts until Destroy.
  void DoModal();
  void Create();
  void Destroy();
  // Whether the last run ended with OK.
  bool IsAccepted() const { return outcome_ == Outcome::Accepted; }

  // Confirm and Dismiss, after which a property page that owns the dialog counts as changed.
  bool OnOk() override;
  void OnCancel() override;
  void Close() override;
  // The Cancel button's command. Its click goes on as IDCANCEL, which is what closes the dialog.
  void OnCancelCommand() {}
  // The command runs when the window is asked to close, before OnCancel.
  void SetListener(std::shared_ptr<Command> listener) { close_listener_ = std::move(listener); }

  // The client size in layout units. It takes effect when the window is initialised.
  void SetSize(int width, int height);
  // False takes the "?" button off an existing window.
  void SetContextHelp(bool enable);

  // Lets the user choose the file that the feature "saveoverlaydata_filepath" names. Writes no file.
  void SaveOverlayData();
  // Writes the report of DriverInfoWriter to a file of the user's choice.
  void SaveDriverInfo();

  std::wstring GetScreenKind() const override { return kSubDialogKind; }

 protected:
  // What a subclass composes its OK and Cancel of. A run ends only once.
  //
  // OK as a whole: CanAccept, rejoining the screens of the job, Accept. False when the dialog stays open.
  bool Confirm();
  // Validates the dialog and its sub-screen, with warnings. False, too, for a dialog that failed to build.
  bool CanAccept();
  // Commits the values, keeps the local storage's changes and ends the run.
  void Accept();
  // Cancel as a whole. False when the run has ended already.
  bool Dismiss();

  void OnInitScreen(HWND window) override;
  bool OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;

  const HWND owner_;

 private:
  enum class Outcome { Open, Accepted, Cancelled };

  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  INT_PTR Dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  HINSTANCE GetOwnerInstance() const;
  bool HasOption(DWORD flag) const;
  void ApplyFrame();
  void CenterWindow();
  void SetModelsComponentSet(const std::shared_ptr<ComponentSet>& set);
  void RejoinSharedSet();
  void DropSnapshot();

  Outcome outcome_ = Outcome::Open;
  bool has_snapshot_ = false;
  // The client size in pixels.
  SIZE size_ = {100, 100};
  DWORD style_;
  std::shared_ptr<Command> close_listener_;
};

}  // namespace vasko
