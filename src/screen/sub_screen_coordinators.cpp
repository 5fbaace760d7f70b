// What passes between a sub-screen, its host and its scroll bar.
#include "screen/sub_screen_coordinators.h"

#include <algorithm>
#include <utility>

#include "common/util/guards.h"
#include "common/util/text.h"
#include "gui/components/scroll_box_component.h"
#include "gui/coordinators/coordinator_support.h"
#include "gui/hand_cursor.h"

namespace vasko {

std::shared_ptr<SubScreenMsgInterceptor> SubScreenMsgInterceptor::Create(
    const std::wstring& name, HWND host_window, std::shared_ptr<Screen::SubScreen> sub_screen) {
  return PassingOnlyBadAlloc(
      [&] { return MakeShared(new SubScreenMsgInterceptor(name, host_window, std::move(sub_screen))); });
}

SubScreenMsgInterceptor::SubScreenMsgInterceptor(const std::wstring& name, HWND host_window,
                                                 std::shared_ptr<Screen::SubScreen> sub_screen)
    : GuiComponent(name, {}, ComponentSite{host_window}), sub_screen_(std::move(sub_screen)) {}

bool SubScreenMsgInterceptor::HandleParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam,
                                                  LRESULT* result) {
  // The position is in the host's window. The sub-screen hears of the mouse from its own.
  if (IsMouseMessage(message)) return false;
  if (!sub_screen_ || !sub_screen_->HandleMessage(parent, message, wparam, lparam, result)) return false;
  // `parent` is the dialog, even for a frame within a frame. The sub-screen's windows have no room for this.
  SetWindowLongPtrW(parent, DWLP_MSGRESULT, *result);
  return true;
}

void SubScreenMsgInterceptor::Paint(HDC dc) {
  if (sub_screen_) sub_screen_->PaintTitleBar(dc);
}

void SubScreenMsgInterceptor::EnterHighContrast() {
  if (sub_screen_) sub_screen_->FollowContrastSetting();
}

void SubScreenMsgInterceptor::LeaveHighContrast() {
  if (sub_screen_) sub_screen_->FollowContrastSetting();
}

void SubScreenMsgInterceptor::Show() {
  if (sub_screen_ && !std::exchange(windows_created_, true)) sub_screen_->CreateWindows();
  GuiComponent::Show();
  UpdateVisibility();
}

void SubScreenMsgInterceptor::Conceal() {
  GuiComponent::Conceal();
  UpdateVisibility();
}

void SubScreenMsgInterceptor::SetHidden() {
  hidden_ = true;
  UpdateVisibility();
}

void SubScreenMsgInterceptor::SetEnabled() {
  hidden_ = false;
  UpdateVisibility();
}

// Like the frame's label, which stays hidden only when it is shown.
void SubScreenMsgInterceptor::SetDisabled(bool) { hidden_ = hidden_ && IsShown(); }

void SubScreenMsgInterceptor::UpdateVisibility() {
  if (!windows_created_) return;
  if (IsShown() && !hidden_) {
    sub_screen_->ShowWindows();
  } else {
    sub_screen_->HideWindows();
  }
}

std::shared_ptr<SubScreenCoordinator> SubScreenCoordinator::Create(
    const std::wstring& name, const std::shared_ptr<ScreenModel>& model, HWND page_window,
    std::shared_ptr<Screen::SubScreen> sub_screen, std::vector<std::wstring> item_names,
    std::wstring current_name) {
  return PassingOnlyBadAlloc([&] {
    return MakeRegistered(new SubScreenCoordinator(name, model, page_window, std::move(sub_screen),
                                                   std::move(item_names), std::move(current_name)));
  });
}

SubScreenCoordinator::SubScreenCoordinator(const std::wstring& name,
                                           const std::shared_ptr<ScreenModel>& model, HWND page_window,
                                           std::shared_ptr<Screen::SubScreen> sub_screen,
                                           std::vector<std::wstring> item_names, std::wstring current_name)
    : Coordinator(name, model, page_window),
      item_names_(std::move(item_names)),
      current_name_(std::move(current_name)),
      sub_screen_(std::move(sub_screen)) {}

void SubScreenCoordinator::SetView(const std::shared_ptr<PickOneView>& view) { KeepFirst(view_, view); }

void SubScreenCoordinator::Initialize() {
  if (!item_names_.empty() && !std::ranges::count(item_names_, current_name_))
    current_name_ = item_names_.front();
  if (view_) {
    view_->ClearItems();
    for (const std::wstring& item : item_names_) view_->AddWordingItem(item, false);
    view_->SelectItem(current_name_);
  }
  ShowCurrent();
}

void SubScreenCoordinator::OnGuiChanged() {
  if (!view_ || !sub_screen_) return;
  std::wstring selected = view_->GetSelectedKey();
  if (selected == current_name_) return;
  if (!sub_screen_->Validate(true)) return view_->SelectItem(current_name_);
  current_name_ = std::move(selected);
  ShowCurrent();
}

void SubScreenCoordinator::ShowCurrent() {
  if (sub_screen_) sub_screen_->SetScreenName(ReplaceChar(current_name_, L'/', L'_'));
}

std::shared_ptr<Screen::SubScreen::ScrollCoordinator> Screen::SubScreen::ScrollCoordinator::Create(
    const std::wstring& name, HWND page_window) {
  return PassingOnlyBadAlloc([&] { return MakeShared(new ScrollCoordinator(name, nullptr, page_window)); });
}

void Screen::SubScreen::ScrollCoordinator::SetScrollBox(
    const std::shared_ptr<ScrollBoxComponent>& scroll_box) {
  KeepFirst(scroll_box_, scroll_box);
}

void Screen::SubScreen::ScrollCoordinator::OnGuiChanged() {
  const auto sub_screen = sub_screen_.lock();
  if (scroll_box_ && sub_screen) sub_screen->ScrollTo(-scroll_box_->GetPos());
}

}  // namespace vasko
