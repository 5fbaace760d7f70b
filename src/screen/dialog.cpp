// The dialog window of a screen: its template, its frame and place, and how a run ends.
#include "screen/dialog.h"

#include <utility>

#include "common/host/borrowed.h"
#include "common/storage/local_storage.h"
#include "common/util/guards.h"
#include "gui/command.h"
#include "gui/control_id_pool.h"
#include "gui/dialog_units.h"
#include "model/screen_model.h"
#include "screen/presets/shortcut_binding.h"

namespace vasko {
namespace {

constexpr DWORD kStyle = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU | DS_CONTEXTHELP |
                         DS_MODALFRAME | DS_SETFONT | DS_3DLOOK;
constexpr DWORD kModalOnlyStyle = WS_SYSMENU | DS_CONTEXTHELP | DS_3DLOOK;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT | WS_EX_CONTEXTHELP | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME;

// This dialog is redrawn whole whenever one of its lists changes.
constexpr wchar_t kRedrawnDialog[] = L"dialog_printqualityadjustment_detail";

// A dialog without controls, menu or title, of the standard class.
struct alignas(DWORD) Template {
  DLGTEMPLATE header;
  WORD menu = 0;
  WORD window_class = 0;
  WORD title = 0;
  WORD point_size = 8;
  wchar_t face[7] = L"Tahoma";
};
static_assert(offsetof(Template, point_size) == 24);

Template BuildTemplate(DWORD style, SIZE size) {
  return {.header = {style, kExStyle, 0, 0, 0, static_cast<short>(size.cx), static_cast<short>(size.cy)}};
}

void ChangeStyle(HWND window, int index, DWORD add, DWORD remove) {
  SetWindowLongW(window, index, static_cast<LONG>((GetWindowLongW(window, index) | add) & ~remove));
}

}  // namespace

Screen::Dialog::Dialog(std::wstring name, const ScreenParams& params, HWND owner)
    : Screen(std::move(name), params, L"Screen::Dialog"), owner_(owner), style_(kStyle) {}

Screen::Dialog::~Dialog() { Destroy(); }

void Screen::Dialog::DoModal() {
  if (window_) return;
  outcome_ = Outcome::Open;
  if (shortcut_binding_) shortcut_binding_->InitForScreen();
  const Template dialog = BuildTemplate(style_, size_);
  DialogBoxIndirectParamW(GetOwnerInstance(), &dialog.header, owner_, DialogProc,
                          reinterpret_cast<LPARAM>(this));
  window_ = nullptr;
}

void Screen::Dialog::Create() {
  if (window_) return;
  outcome_ = Outcome::Open;
  style_ &= ~kModalOnlyStyle;
  const Template dialog = BuildTemplate(style_, size_);
  window_ = CreateDialogIndirectParamW(GetOwnerInstance(), &dialog.header, owner_, DialogProc,
                                       reinterpret_cast<LPARAM>(this));
  if (!window_) return;
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
  SetFocus(window_);
}

void Screen::Dialog::Destroy() {
  if (const HWND window = std::exchange(window_, nullptr)) DestroyWindow(window);
}

HINSTANCE Screen::Dialog::GetOwnerInstance() const {
  return reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner_, GWLP_HINSTANCE));
}

INT_PTR CALLBACK Screen::Dialog::DialogProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return AtBoundary([&]() -> INT_PTR {
    auto* dialog = static_cast<Dialog*>(FromWindow(window));
    if (!dialog && message == WM_INITDIALOG) {
      dialog = reinterpret_cast<Dialog*>(lparam);
      dialog->ClaimWindow(window);
      // Known from here on, so that even a dialog that fails to build can be closed.
      dialog->window_ = window;
      DialogUnits::Init(window);
    }
    if (!dialog) return FALSE;
    // The layout may be the last owner, and lets go on WM_DESTROY.
    const auto keep_alive = dialog->weak_from_this().lock();
    return dialog->Dispatch(window, message, wparam, lparam);
  });
}

INT_PTR Screen::Dialog::Dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  // Whatever fails in the layout or the host, the window is still placed and given up properly.
  const bool handled =
      AtBoundary(true, [&] { return HandleMessage(window, message, wparam, lparam, &result); });
  switch (message) {
    case WM_INITDIALOG:
      // This also shows the window, which a run that has ended already must not.
      if (outcome_ == Outcome::Open) CenterWindow();
      break;
    case WM_COMMAND:
      if (HIWORD(wparam) == CBN_SELCHANGE && name_ == kRedrawnDialog) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
      }
      break;
    case WM_CLOSE:
      // The default procedure would post IDCANCEL, which comes back as WM_CLOSE.
      return handled;
    case WM_NCDESTROY:
      window_ = nullptr;
      DisclaimWindow(window);
      // Left behind by a run without OK or Cancel, it would be taken for the snapshot of the dialog below.
      DropSnapshot();
      break;
  }
  return result;
}

bool Screen::Dialog::OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM /*lparam*/, LRESULT* result) {
  if (message == WM_CLOSE) {
    if (const auto listener = close_listener_) listener->Run();
    OnCancel();
  } else if (message == WM_COMMAND && LOWORD(wparam) == IDCANCEL) {
    SendMessageW(window, WM_CLOSE, 0, 0);
  } else {
    // After Cancel, a field that loses the focus would commit what the user has just discarded.
    return message == WM_COMMAND && outcome_ == Outcome::Cancelled;
  }
  *result = 0;
  return true;
}

void Screen::Dialog::OnInitScreen(HWND window) {
  const bool built = IgnoringErrors([&] {
    if (!screen_component_set_) screen_component_set_ = std::make_shared<ComponentSet>();
    if (!id_pool_) id_pool_ = std::make_shared<ControlIdPool>();
    Screen::OnInitScreen(window);
    // The other screens of the job hear nothing until OK or Cancel.
    SetModelsComponentSet(nullptr);
    ApplyFrame();
    if (local_storage_ && !has_snapshot_) {
      local_storage_->PushState();
      has_snapshot_ = true;
    }
    return true;
  });
  if (!built) ReleaseScreen();
}

void Screen::Dialog::SetSize(int width, int height) {
  size_ = {DialogUnits::ToPixelsX(width), DialogUnits::ToPixelsY(height)};
}

void Screen::Dialog::SetContextHelp(bool enable) {
  if (enable || !window_) return;
  ChangeStyle(window_, GWL_STYLE, 0, DS_CONTEXTHELP);
  ChangeStyle(window_, GWL_EXSTYLE, 0, WS_EX_CONTEXTHELP);
}

bool Screen::Dialog::HasOption(DWORD flag) const {
  const UIOptions* options = databases_ ? databases_->GetUIOptions() : nullptr;
  return options && (options->flags & flag);
}

void Screen::Dialog::ApplyFrame() {
  SetWindowTextW(window_, WordingOrKey(databases_, name_).c_str());

  RECT frame = {0, 0, size_.cx, size_.cy};
  AdjustWindowRect(&frame, style_, FALSE);
  const bool topmost = HasOption(UIOptions::kTopmost);
  // A topmost dialog is never mirrored.
  if (right_to_left_ && !topmost) ChangeStyle(window_, GWL_EXSTYLE, WS_EX_LAYOUTRTL, 0);
  SetWindowPos(window_, topmost ? HWND_TOPMOST : HWND_TOP, 0, 0, frame.right - frame.left,
               frame.bottom - frame.top, SWP_NOMOVE | (topmost ? SWP_NOOWNERZORDER : 0));
}

void Screen::Dialog::CenterWindow() {
  const HWND reference = !owner_ || HasOption(UIOptions::kCenterOnDesktop) ? GetDesktopWindow() : owner_;
  RECT outer;
  RECT own;
  if (reference == window_ || !GetWindowRect(reference, &outer) || !GetWindowRect(window_, &own)) return;

  const int x = (outer.left + outer.right - (own.right - own.left)) / 2;
  const int y = (outer.top + outer.bottom - (own.bottom - own.top)) / 2;
  const bool topmost = HasOption(UIOptions::kTopmost);
  SetWindowPos(window_, topmost ? HWND_TOPMOST : HWND_TOP, x, y, 0, 0,
               SWP_NOSIZE | SWP_SHOWWINDOW | (topmost ? SWP_NOOWNERZORDER : 0));
}

bool Screen::Dialog::OnOk() {
  if (!Confirm()) return false;
  NotifyPropertySheetChanged(owner_);
  return true;
}

void Screen::Dialog::OnCancel() {
  if (Dismiss()) NotifyPropertySheetChanged(owner_);
}

void Screen::Dialog::Close() { SendMessageW(window_, WM_COMMAND, IDCANCEL, 0); }

bool Screen::Dialog::Confirm() {
  if (!CanAccept()) return false;
  RejoinSharedSet();
  Accept();
  return IsAccepted();
}

bool Screen::Dialog::CanAccept() { return outcome_ == Outcome::Open && validator_ && Validate(true); }

void Screen::Dialog::Accept() {
  if (outcome_ != Outcome::Open) return;
  // Values that failed to reach the host are not accepted.
  SaveModel(true);
  outcome_ = Outcome::Accepted;
  EndDialog(window_, TRUE);
  DropSnapshot();
}

bool Screen::Dialog::Dismiss() {
  if (outcome_ != Outcome::Open) return false;
  outcome_ = Outcome::Cancelled;
  // There is no second Cancel, so this one must end the run even when the host fails.
  const ScopeExit end([this] { EndDialog(window_, FALSE); });
  RejoinSharedSet();
  if (std::exchange(has_snapshot_, false)) local_storage_->RestoreState();
  if (model_) model_->RestoreInitialValues();
  if (sub_screen_) sub_screen_->OnCancel();
  return true;
}

// The dialog itself keeps the shared set, for the screens that it opens and for its own end.
void Screen::Dialog::SetModelsComponentSet(const std::shared_ptr<ComponentSet>& set) {
  if (!model_) return;
  model_->SetComponentSet(set);
  if (sub_screen_) sub_screen_->SetSharedComponentSet(set);
}

void Screen::Dialog::RejoinSharedSet() {
  SetModelsComponentSet(shared_component_set_);
  if (model_) model_->InvalidateAll();
}

void Screen::Dialog::DropSnapshot() {
  if (std::exchange(has_snapshot_, false)) local_storage_->DropState();
}

}  // namespace vasko
