// The content of a sub-screen: loading a layout, fitting it into the area, and scrolling it.
#include "screen/sub_screen.h"

#include <utility>

#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "gui/command.h"
#include "gui/components/gui_container.h"
#include "gui/components/push_button_component.h"
#include "gui/components/scroll_box_component.h"
#include "gui/coordinators/command_invoker.h"
#include "gui/dialog_units.h"
#include "model/screen_model.h"

namespace vasko {
namespace {

constexpr wchar_t kRestoreDefaults[] = L"restoredefaults";

// In pixels.
constexpr int kScrollStep = 25;
constexpr int kMarginBelowContent = 10;
constexpr int kMarginAboveFocus = 25;

bool IsSetFocusMessage(UINT message, WPARAM, LPARAM) { return message == WM_SETFOCUS; }

// Leaves room for the edge on either side.
ComponentGeometry Inset(const ComponentGeometry& area) {
  return {area.x + 1, area.y, area.width - 2, area.height};
}

RECT ScreenRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

RECT RectIn(HWND parent, HWND window) {
  RECT rect = ScreenRectOf(window);
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

HWND WindowOf(const std::shared_ptr<GuiComponent>& component) {
  return component ? component->GetHwnd() : nullptr;
}

void PutAfter(HWND window, HWND predecessor) {
  if (window && predecessor) SetWindowPos(window, predecessor, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
}

}  // namespace

Screen::SubScreen::SubScreen(const ScreenParams& params, const ComponentGeometry& geometry,
                             const std::shared_ptr<Screen>& parent_screen,
                             std::shared_ptr<ControlIdPool> id_pool, DWORD options)
    : Screen({}, params, L"Screen::SubScreen"),
      parent_screen_(parent_screen),
      options_(options),
      pixel_area_(Inset(DialogUnits::ToPixels(geometry))),
      layout_area_(Inset(geometry)) {
  id_pool_ = std::move(id_pool);
}

Screen::SubScreen::~SubScreen() {
  ReleaseScreen();
  for (const HWND window : {window_, outer_window_}) {
    if (!window) continue;
    ReleaseSubWindow(window);
    DestroyWindow(window);
  }
}

void Screen::SubScreen::SetScreenName(const std::wstring& name) {
  if (name == name_) return;
  name_ = name;
  Reload();
  if (scroll_box_) scroll_box_->InvalidateParentArea(true);
}

void Screen::SubScreen::Reload() {
  LockRedraw(true);
  const ScopeExit unlock([this] { LockRedraw(false); });
  SaveModel(true);
  RebuildContent();
  if (const auto model = model_) {
    initial_values_ = model->GetInitialValues();
    model->OnModelChanged(true, false);
  }
  if (window_) InvalidateRect(window_, nullptr, TRUE);
  InvalidateTitleBar(false);
}

void Screen::SubScreen::RebuildContent() {
  SetSuspended(true);
  const ScopeExit resume([this] { SetSuspended(false); });
  RefreshView();
  ReleaseScreen();

  OnInitScreen(window_);
  if (restore_defaults_button_) restore_defaults_button_->RefreshText();
  if (root_ && model_) {
    root_->RefreshText();
    root_->AddMessageHandler(IsSetFocusMessage,
                             MakeCommand(SharedFromThis(this), &SubScreen::EnsureFocusVisible));
    model_->RefreshObservers();
    LayoutContent();
  }
  // Laying out shows the windows, even those of a frame that is out of sight.
  if (!visible_) ApplyVisibility();
}

void Screen::SubScreen::OnInitScreen(HWND window) {
  Screen::OnInitScreen(window);
  restore_defaults_button_.reset();
  restore_defaults_invoker_.reset();
  if (!HasOption(SubScreenOption::RestoreDefaultsButton)) return;

  restore_defaults_invoker_ =
      CommandInvoker::Create(kRestoreDefaults, model_, MakeCommand(shared_from_this(), &Screen::ResetModel));
  const ComponentGeometry geometry = {
      .x = layout_area_.x + layout_area_.width - 148, .y = layout_area_.y - 26, .width = 138, .height = 22};
  restore_defaults_button_ =
      PushButtonComponent::Create(kRestoreDefaults, geometry, HostSite(), restore_defaults_invoker_);
}

void Screen::SubScreen::LayoutContent() {
  if (root_) FitWindowsToContent();
  ArrangeTabOrder();
  last_focus_ = nullptr;
}

void Screen::SubScreen::FitWindowsToContent() {
  if (scroll_box_) scroll_box_->SetPos(0);
  ScrollTo(0);

  int width = pixel_area_.width;
  if (const int bottom = root_->GetRect().bottom; bottom > pixel_area_.height) {
    content_height_ = bottom + kMarginBelowContent;
    width -= DialogUnits::ToPixelsX(kScrollBarWidth);
    if (scroll_box_) {
      scroll_box_->Show();
      scroll_box_->SetEnabled();
      scroll_box_->SetRange(0, content_height_, kScrollStep, 0);
    }
  } else {
    content_height_ = pixel_area_.height;
    if (scroll_box_) {
      scroll_box_->SetHidden();
      scroll_box_->Conceal();
    }
  }
  const RECT before = ScreenRectOf(window_);
  SetWindowPos(outer_window_, nullptr, pixel_area_.x, pixel_area_.y, width, pixel_area_.height, SWP_NOZORDER);
  SetWindowPos(window_, nullptr, 0, 0, width, content_height_, SWP_NOZORDER | SWP_SHOWWINDOW);
  const RECT after = ScreenRectOf(window_);

  // Where placing the content moved it on the screen, it goes back by as much, once. A mirrored window counts
  // from its right edge, and is left as it is.
  if (!right_to_left_ && !origin_measured_) origin_ = {after.left - before.left, after.top - before.top};
  if (origin_.x == 0 && origin_.y == 0) return;
  SetWindowPos(outer_window_, nullptr, pixel_area_.x - origin_.x, pixel_area_.y - origin_.y,
               origin_.x + width, pixel_area_.height + origin_.y, SWP_NOZORDER);
  SetWindowPos(window_, nullptr, -origin_.x, -origin_.y, origin_.x + width, origin_.y + content_height_,
               SWP_NOZORDER | SWP_SHOWWINDOW);
  origin_measured_ = true;
}

void Screen::SubScreen::ArrangeTabOrder() {
  PutAfter(WindowOf(restore_defaults_button_), WindowOf(tab_predecessor_));
  PutAfter(outer_window_, WindowOf(restore_defaults_button_));
  PutAfter(WindowOf(scroll_box_), outer_window_);
  PutAfter(WindowOf(frame_edge_), outer_window_);
}

void Screen::SubScreen::ScrollTo(int offset) {
  if (std::exchange(scroll_offset_, offset) == offset || !window_) return;
  SetWindowPos(window_, HWND_TOP, -origin_.x, offset - origin_.y, 0, 0, SWP_NOSIZE);
  const RECT in_sight = {-origin_.x, -(origin_.y + offset), pixel_area_.width, content_height_ - offset};
  InvalidateRect(window_, &in_sight, FALSE);
}

void Screen::SubScreen::EnsureFocusVisible() {
  const HWND focus = GetFocus();
  if (!scroll_box_ || !focus) return;
  // A list gives the focus to a child of its own.
  const HWND parent = GetParent(focus);
  if (parent != window_ && GetParent(parent) != window_) return;
  if (std::exchange(last_focus_, focus) == focus) return;

  const RECT seen = RectIn(outer_window_, focus);
  if (seen.top >= 0 && seen.bottom <= pixel_area_.height) return;
  scroll_box_->SetPos(RectIn(window_, focus).top - kMarginAboveFocus);
  ScrollTo(-scroll_box_->GetPos());
}

bool Screen::SubScreen::OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  // The wheel is then for whatever has taken the frame's place.
  if (!visible_) return false;
  bool handled = false;
  for (const auto& part : {restore_defaults_button_, std::shared_ptr<GuiComponent>(scroll_box_)}) {
    if (part && part->HandleParentMessage(window, message, wparam, lparam, result)) handled = true;
  }
  return handled;
}

std::wstring Screen::SubScreen::GetComponentNameAt(HWND child) const {
  const std::wstring name = Screen::GetComponentNameAt(child);
  return name.empty() && restore_defaults_button_ ? restore_defaults_button_->GetNameOfWindow(child) : name;
}

bool Screen::SubScreen::OnOk() {
  const auto parent = parent_screen_.lock();
  return !parent || IgnoringErrors([&] { return parent->OnOk(); });
}

void Screen::SubScreen::Close() {
  if (const auto parent = parent_screen_.lock()) IgnoringErrors([&] { parent->Close(); });
}

void Screen::SubScreen::LockRedraw(bool lock) {
  if (const auto parent = parent_screen_.lock()) parent->LockRedraw(lock);
}

void Screen::SubScreen::OnCancel() {
  if (model_) IgnoringErrors([this] { model_->SetValues(initial_values_, true); });
  if (sub_screen_) sub_screen_->OnCancel();
}

}  // namespace vasko
