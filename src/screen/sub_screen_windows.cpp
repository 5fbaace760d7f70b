// The windows of a sub-screen: creating, showing and painting them, and where their messages go.
#include "common/util/win32.h"

#include <vssym32.h>
#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "common/host/borrowed.h"
#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "gui/components/gui_container.h"
#include "gui/components/scroll_box_component.h"
#include "gui/components/static_component.h"
#include "gui/dialog_units.h"
#include "gui/hand_cursor.h"
#include "gui/theme.h"
#include "screen/sub_screen.h"
#include "screen/sub_screen_coordinators.h"

namespace vasko {
namespace {

// The dialog would take these for news of itself: it would let go of its layout, or lend the window its own
// caption and borders and so push the content out of the frame.
constexpr UINT kOwnMessages[] = {
    WM_CHANGEUISTATE,    WM_UPDATEUISTATE, WM_QUERYUISTATE,  WM_DESTROY,
    WM_NCDESTROY,        WM_NCCALCSIZE,    WM_NCPAINT,       WM_WINDOWPOSCHANGING,
    WM_WINDOWPOSCHANGED, WM_MOVE,          WM_SIZE,          WM_SHOWWINDOW,
    WM_ENABLE,           WM_SETREDRAW,     WM_STYLECHANGING, WM_STYLECHANGED,
    WM_GETTEXT,          WM_GETTEXTLENGTH, WM_SETTEXT,       WM_PRINT,
    WM_GETOBJECT};

void TakeOffTop(ComponentGeometry& area, int height) {
  area.y += height;
  area.height -= height;
}

LPARAM MapMousePoint(HWND from, HWND to, LPARAM position) {
  POINT point = {GET_X_LPARAM(position), GET_Y_LPARAM(position)};
  MapWindowPoints(from, to, &point, 1);
  return MAKELPARAM(point.x, point.y);
}

}  // namespace

void Screen::SubScreen::CreateWindows() {
  const auto parent = parent_screen_.lock();
  host_window_ = parent ? parent->GetHwnd() : nullptr;
  if (!host_window_) return;

  if (HasOption(SubScreenOption::TitleBar)) {
    TakeOffTop(pixel_area_, DialogUnits::ToPixelsY(TitleBar::kHeight));
    TakeOffTop(layout_area_, TitleBar::kHeight);
  }
  if (HasOption(SubScreenOption::FrameEdge)) {
    const ComponentGeometry around = {layout_area_.x - 1, layout_area_.y - 1, layout_area_.width + 2,
                                      layout_area_.height + 2};
    frame_edge_ = StaticComponent::Create({}, around, HostSite(), StaticKind::Frame);
    if (frame_edge_) frame_edge_->RefreshText();
  }
  outer_window_ = CreateSubWindow(host_window_, pixel_area_);
  window_ = CreateSubWindow(outer_window_, {0, 0, pixel_area_.width, pixel_area_.height});
  CreateScrollBox();
  UpdateBackgroundBrush();
}

void Screen::SubScreen::CreateScrollBox() {
  const ComponentGeometry bar = {layout_area_.x + layout_area_.width - kScrollBarWidth, layout_area_.y,
                                 kScrollBarWidth, layout_area_.height, SBS_VERT};
  scroll_coordinator_ = ScrollCoordinator::Create({}, host_window_);
  scroll_box_ = ScrollBoxComponent::Create({}, bar, {}, HostSite(), scroll_coordinator_, true);
  if (!scroll_coordinator_ || !scroll_box_) return;
  scroll_coordinator_->SetScrollBox(scroll_box_);
  scroll_coordinator_->SetSubScreen(SharedFromThis(this));
  scroll_box_->RefreshText();
  scroll_box_->RemoveStyle(WS_TABSTOP);
  scroll_box_->SetPageWindow(outer_window_);
}

HWND Screen::SubScreen::CreateSubWindow(HWND parent, const ComponentGeometry& pixels) {
  const HWND window = CreateWindowExW(WS_EX_CONTROLPARENT | WS_EX_NOPARENTNOTIFY, L"Static", L"",
                                      WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP, pixels.x, pixels.y,
                                      pixels.width, pixels.height, parent, nullptr, nullptr, nullptr);
  if (!window) return nullptr;
  SendMessageW(window, WM_SETFONT, SendMessageW(parent, WM_GETFONT, 0, 0), TRUE);
  ClaimWindow(window);
  static_procedure_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubScreenWindowProc)));
  return window;
}

void Screen::SubScreen::ReleaseSubWindow(HWND window) {
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(static_procedure_));
  DisclaimWindow(window);
  (window == window_ ? window_ : outer_window_) = nullptr;
}

void Screen::SubScreen::ShowWindows() {
  if (!std::exchange(visible_, true)) ApplyVisibility();
}

void Screen::SubScreen::HideWindows() {
  if (std::exchange(visible_, false)) ApplyVisibility();
}

void Screen::SubScreen::ApplyVisibility() {
  for (const HWND window : {window_, outer_window_}) {
    if (window) ShowWindow(window, visible_ ? SW_SHOW : SW_HIDE);
  }
  // A scroll bar that the content does not need is hidden, and stays so when it is shown.
  for (const auto& part :
       {frame_edge_, restore_defaults_button_, std::shared_ptr<GuiComponent>(scroll_box_)}) {
    if (part) visible_ ? part->Show() : part->Conceal();
  }
  InvalidateTitleBar(true);
}

RECT Screen::SubScreen::TitleBarRect() const {
  return {pixel_area_.x - 1, pixel_area_.y - DialogUnits::ToPixelsY(TitleBar::kHeight),
          pixel_area_.x + pixel_area_.width + 1, pixel_area_.y};
}

void Screen::SubScreen::InvalidateTitleBar(bool erase) const {
  if (!HasOption(SubScreenOption::TitleBar) || !host_window_) return;
  RECT bar = TitleBarRect();
  ++bar.right;
  InvalidateRect(host_window_, &bar, erase);
}

void Screen::SubScreen::PaintTitleBar(HDC dc) {
  if (!HasOption(SubScreenOption::TitleBar) || !visible_) return;
  title_bar_.LoadTitleBarColors(local_storage_.get());
  title_bar_.DrawGradient(dc, TitleBarRect());
  const auto font = reinterpret_cast<HFONT>(SendMessageW(host_window_, WM_GETFONT, 0, 0));
  title_bar_.DrawTitleText(dc, TitleBarRect(), font, WordingOrKey(databases_, name_));
}

void Screen::SubScreen::UpdateBackgroundBrush() {
  themed_brush_.Reset();
  if (!IsThemeTextureEnabled()) return;
  const HWND tab = background_source_ ? background_source_->GetHwnd() : host_window_;
  themed_brush_ = ThemeApi::CreateThemedBackgroundBrush(tab, outer_window_, L"Tab", TABP_BODY, 0);
}

void Screen::SubScreen::EraseBackground(HWND window, HDC dc) const {
  const HBRUSH brush = themed_brush_ ? themed_brush_.Get() : GetSysColorBrush(COLOR_BTNFACE);
  if (window == window_) {
    SetBrushOrgEx(dc, 0, -scroll_offset_, nullptr);
    const RECT in_sight = {0, -scroll_offset_, pixel_area_.width, content_height_ - scroll_offset_};
    FillRect(dc, &in_sight, brush);
  } else if (const int content_end = content_height_ + scroll_offset_; content_end < pixel_area_.height) {
    // Scrolled to its end, the content leaves the last row of pixels bare.
    const RECT bare = {0, content_end, pixel_area_.width, pixel_area_.height};
    FillRect(dc, &bare, brush);
  }
}

void Screen::SubScreen::PaintSubWindow(HWND window) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  const ScopeExit end([&] { EndPaint(window, &paint); });
  if (const auto root = root_; root && window == window_) root->Paint(dc);
}

LRESULT CALLBACK Screen::SubScreen::SubScreenWindowProc(HWND window, UINT message, WPARAM wparam,
                                                        LPARAM lparam) {
  return AtBoundary([&]() -> LRESULT {
    auto* screen = static_cast<SubScreen*>(FromWindow(window));
    if (!screen) return 0;
    // A click in the content may close the host, which then lets go of the sub-screen.
    const auto keep_alive = screen->weak_from_this().lock();
    return screen->OnWindowMessage(window, message, wparam, lparam);
  });
}

LRESULT Screen::SubScreen::OnWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  switch (message) {
    case WM_PAINT:
      PaintSubWindow(window);
      return 0;
    case WM_ERASEBKGND:
      EraseBackground(window, reinterpret_cast<HDC>(wparam));
      return TRUE;
    case WM_MOUSEWHEEL:
      if (scroll_box_ && scroll_box_->IsEnabled())
        scroll_box_->HandleParentMessage(scroll_box_->GetHwnd(), message, wparam, lparam, &result);
      return result;
    case WM_THEMECHANGED:
      UpdateBackgroundBrush();
      return 0;
    case WM_NCDESTROY:
      ReleaseSubWindow(window);
      break;
  }
  if (std::ranges::count(kOwnMessages, message))
    return CallWindowProcW(static_procedure_, window, message, wparam, lparam);

  const HWND target = window == window_ ? outer_window_ : host_window_;
  if (IsMouseMessage(message)) {
    // Icons go by the position, which holds only in the window that the message came to.
    if (window == window_) HandleMessage(window, message, wparam, lparam, &result);
    lparam = MapMousePoint(window, target, lparam);
  }
  return SendMessageW(target, message, wparam, lparam);
}

}  // namespace vasko
