// The search for a popup's owner, and its disabling.
#include "hook/popup/modal_owner.h"

#include "common/util/guards.h"

namespace vasko {
namespace {

// EnableWindow runs the application's window procedure, whose faults must not leave a window disabled.
void SetEnabled(HWND window, bool enabled) {
  if (IsWindow(window)) AtBoundary([&] { EnableWindow(window, enabled); });
}

// Null when there was nothing to disable.
HWND Disable(HWND window) {
  if (!window || !IsWindowEnabled(window)) return nullptr;
  SetEnabled(window, false);
  return window;
}

}  // namespace

ModalOwner::ModalOwner() {
  HWND window = GetActiveWindow();
  while (window && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) window = GetParent(window);
  if (!window) return;
  HWND root = window;
  while (const HWND above = GetParent(root)) root = above;

  owner_ = GetLastActivePopup(window);
  if (root != owner_) disabled_root_ = Disable(root);
  if (owner_ != GetDesktopWindow()) disabled_owner_ = Disable(owner_);
}

ModalOwner::~ModalOwner() {
  SetEnabled(disabled_owner_, true);
  SetEnabled(disabled_root_, true);
  // Windows passes over an owner that is still disabled when its dialog goes. The next popup would then find
  // no active window, and leave the application enabled behind it.
  if (disabled_owner_ && !GetActiveWindow()) AtBoundary([&] { SetActiveWindow(disabled_owner_); });
}

}  // namespace vasko
