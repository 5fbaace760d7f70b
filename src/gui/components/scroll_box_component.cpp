// Turning scroll requests and the mouse wheel into a position.
#include "gui/components/scroll_box_component.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdlib>

#include "common/util/guards.h"
#include "common/util/make_shared.h"

namespace vasko {
namespace {

constexpr int kInitialMaximum = 100;
constexpr int kStepsInRange = 20;

// `point` is a message's screen position. The window's edges count.
bool IsOver(HWND window, LPARAM point) {
  const int x = GET_X_LPARAM(point);
  const int y = GET_Y_LPARAM(point);
  RECT rect;
  return window && GetWindowRect(window, &rect) && rect.left <= x && x <= rect.right && rect.top <= y &&
         y <= rect.bottom;
}

}  // namespace

std::shared_ptr<ScrollBoxComponent> ScrollBoxComponent::Create(
    const std::wstring& name, const ComponentGeometry& bar_geometry, const ComponentGeometry& value_geometry,
    const ComponentSite& site, const std::weak_ptr<Coordinator>& coordinator, bool coarse_steps) {
  return PassingOnlyBadAlloc([&] {
    const auto box = MakeShared(new ScrollBoxComponent(name, bar_geometry, site, coordinator, coarse_steps));
    box->partner_ = ValueEditBoxComponent::Create(name, value_geometry, site, coordinator);
    return box->partner_ ? box : nullptr;
  });
}

ScrollBoxComponent::ScrollBoxComponent(const std::wstring& name, const ComponentGeometry& geometry,
                                       const ComponentSite& site,
                                       const std::weak_ptr<Coordinator>& coordinator, bool coarse_steps)
    : ComponentPair(name, geometry, site, coordinator), coarse_steps_(coarse_steps) {
  scroll_info_.cbSize = sizeof scroll_info_;
}

HWND ScrollBoxComponent::CreateControl() { return CreateChildWindow(L"SCROLLBAR", text_.c_str(), 0); }

void ScrollBoxComponent::RefreshText() {
  GuiComponent::RefreshText();
  if (GetHwnd()) {
    // The position goes along with every later change, so that the bar cannot lose it while the range is
    // narrow.
    scroll_info_.fMask = 0;
    scroll_info_.nMin = 0;
    scroll_info_.nMax = kInitialMaximum;
    scroll_info_.nPage = 1;
    ApplyScrollInfo(SIF_RANGE | SIF_PAGE | SIF_POS);
  }
  partner_->RefreshText();
  partner_->SetSilent(true);
  last_position_ = GetPos();
}

void ScrollBoxComponent::SetRange(int a, int b, int step, int decimals) {
  step_ = step;
  const auto [low, high] = std::minmax(a, b);
  if (GetHwnd()) {
    scroll_info_.nMin = low;
    scroll_info_.nMax = high;
    ApplyScrollInfo(SIF_RANGE);
  }
  partner_->SetRange(low, high, decimals);
}

void ScrollBoxComponent::SetPageWindow(HWND window) {
  page_window_ = window;
  RECT rect;
  if (!GetHwnd() || !GetWindowRect(window, &rect)) return;
  scroll_info_.nPage = static_cast<UINT>(rect.bottom - rect.top);
  ApplyScrollInfo(SIF_PAGE);
}

// The buddy has no size of its own worth counting.
RECT ScrollBoxComponent::GetRect() const { return GuiComponent::GetRect(); }

int ScrollBoxComponent::GetPos() const { return partner_->GetValue(); }

// The user's next step counts from here, or it could move the bar and leave the content behind.
void ScrollBoxComponent::SetPos(int position) { last_position_ = MoveTo(position); }

int ScrollBoxComponent::BottomPosition() const {
  return scroll_info_.nMax - static_cast<int>(scroll_info_.nPage) + 1;
}

int ScrollBoxComponent::MoveTo(int position) {
  position = std::max(std::min(position, BottomPosition()), scroll_info_.nMin);
  SetScrollPos(position);
  partner_->SetValue(position);
  return position;
}

void ScrollBoxComponent::SetScrollPos(int position) {
  if (!GetHwnd() || position == scroll_info_.nPos) return;
  scroll_info_.nPos = position;
  ApplyScrollInfo(SIF_POS);
}

void ScrollBoxComponent::ApplyScrollInfo(UINT changed) {
  scroll_info_.fMask |= changed;
  SetScrollInfo(GetHwnd(), SB_CTL, &scroll_info_, TRUE);
}

bool ScrollBoxComponent::HandleParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam,
                                             LRESULT* result) {
  if (GuiComponent::HandleParentMessage(parent, message, wparam, lparam, result)) return true;
  const bool scrolled = IsEnabled() && HandleScrollMessage(message, wparam, lparam);
  if (scrolled) *result = 0;

  if (!partner_->HandleParentMessage(parent, message, wparam, lparam, result)) return scrolled;
  if (partner_->HasError() == InputError::None) SetScrollPos(GetPos());
  return true;
}

bool ScrollBoxComponent::HandleScrollMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_HSCROLL || message == WM_VSCROLL) {
    if (!lparam || GetWindowLongW(reinterpret_cast<HWND>(lparam), GWL_ID) != GetControlId()) return false;
    OnScroll(wparam);
    return true;
  }
  if (message != WM_MOUSEWHEEL || !(IsOver(GetHwnd(), lparam) || IsOver(page_window_, lparam))) return false;
  OnScroll(GET_WHEEL_DELTA_WPARAM(wparam) > 0 ? SB_PAGEUP : SB_PAGEDOWN);
  return true;
}

void ScrollBoxComponent::OnScroll(WPARAM request) {
  if (step_ == 0) {
    const int positions = BottomPosition() - scroll_info_.nMin;
    step_ = positions >= kStepsInRange ? BottomPosition() / kStepsInRange : 1;
  }
  const int position = MoveTo(RequestedPosition(LOWORD(request)));
  const bool at_an_end = position == scroll_info_.nMin || position == BottomPosition();
  if (coarse_steps_ && std::abs(last_position_ - position) < step_ && !at_an_end) return;
  last_position_ = position;
  NotifyCoordinator();
}

int ScrollBoxComponent::RequestedPosition(WORD code) const {
  const int position = GetPos();
  const int line = coarse_steps_ ? step_ : 1;
  switch (code) {
    case SB_LINEUP:
      return position - line;
    case SB_LINEDOWN:
      return position + line;
    case SB_PAGEUP:
      return position - step_;
    case SB_PAGEDOWN:
      return position + step_;
    case SB_TOP:
      return scroll_info_.nMin;
    case SB_BOTTOM:
      return BottomPosition();
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      // The request itself has room for only 16 bits of the position.
      SCROLLINFO info = scroll_info_;
      info.fMask = SIF_TRACKPOS;
      return GetScrollInfo(GetHwnd(), SB_CTL, &info) ? info.nTrackPos : position;
    }
  }
  return position;
}

void ScrollBoxComponent::Show() {
  GuiComponent::Show();
  partner_->Show();
}

void ScrollBoxComponent::SetStyle(DWORD bits, bool replace) {
  GuiComponent::SetStyle(bits, replace);
  partner_->SetStyle(bits, replace);
}

void ScrollBoxComponent::RemoveStyle(DWORD bits) {
  GuiComponent::RemoveStyle(bits);
  partner_->RemoveStyle(bits);
}

}  // namespace vasko
