// Finding the screen of a window, and what is done with it once found.
#include "gui/screen_if.h"

#include <prsht.h>

#include <algorithm>
#include <vector>

#include "common/util/guards.h"

namespace vasko {
namespace {

// User data is only a number, and anyone's to set. It counts as a screen when this list says so.
struct Claim {
  bool operator==(const Claim&) const = default;

  HWND window;
  ScreenIF* screen;
};
SRWLOCK claims_lock = SRWLOCK_INIT;
std::vector<Claim> claims;

template <class Body>
auto WithClaims(Body body) {
  AcquireSRWLockExclusive(&claims_lock);
  const ScopeExit unlock([] { ReleaseSRWLockExclusive(&claims_lock); });
  return body();
}

void SendToPropertySheet(HWND window, UINT message) {
  if (const HWND page = FindPropertyPageWindow(window)) {
    SendMessageW(GetParent(page), message, reinterpret_cast<WPARAM>(page), 0);
  }
}

}  // namespace

ScreenIF::~ScreenIF() {
  WithClaims([this] { std::erase_if(claims, [this](const Claim& claim) { return claim.screen == this; }); });
}

ScreenIF* ScreenIF::FromWindow(HWND window) {
  if (!window) return nullptr;
  const Claim claim{window, reinterpret_cast<ScreenIF*>(GetWindowLongPtrW(window, GWLP_USERDATA))};
  return WithClaims(
      [&] { return std::ranges::find(claims, claim) != claims.end() ? claim.screen : nullptr; });
}

void ScreenIF::ClaimWindow(HWND window) {
  WithClaims([&] { claims.push_back({window, this}); });
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void ScreenIF::DisclaimWindow(HWND window) {
  if (FromWindow(window) == this) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  WithClaims([&] { std::erase(claims, Claim{window, this}); });
}

void ScreenIF::AddInvalidRect(HWND window, const RECT& rect, bool erase) {
  if (ScreenIF* screen = FromWindow(window)) screen->QueueInvalidRect(rect, erase);
}

void ScreenIF::LockRedrawOf(HWND window, bool lock) {
  ScreenIF* screen = FromWindow(window);
  if (!screen) return;
  if (!lock) screen->InvalidateContainerAreas();
  screen->LockRedraw(lock);
}

bool IsInHiddenSubScreen(HWND window) {
  const ScreenIF* screen = ScreenIF::FromWindow(window);
  if (!screen || screen->GetScreenKind() != ScreenIF::kSubScreenKind) return false;
  return !(GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) || IsInHiddenSubScreen(screen->GetParentWindow());
}

HWND FindPropertyPageWindow(HWND window) {
  const ScreenIF* screen = ScreenIF::FromWindow(window);
  if (!screen) return nullptr;
  const std::wstring kind = screen->GetScreenKind();
  if (kind == ScreenIF::kSubScreenKind) return FindPropertyPageWindow(screen->GetParentWindow());
  return kind == ScreenIF::kPropertyPageKind ? window : nullptr;
}

void NotifyPropertySheetChanged(HWND window) { SendToPropertySheet(window, PSM_CHANGED); }

void NotifyPropertySheetUnchanged(HWND window) { SendToPropertySheet(window, PSM_UNCHANGED); }

void PostPropertySheetApply(HWND window) {
  if (const HWND page = FindPropertyPageWindow(window)) PostMessageW(GetParent(page), PSM_APPLY, 0, 0);
}

}  // namespace vasko
