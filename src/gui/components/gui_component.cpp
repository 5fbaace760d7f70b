// The base of every window component.
#include "gui/components/gui_component.h"

#include <utility>

#include "common/host/borrowed.h"
#include "common/util/guards.h"
#include "gui/command.h"
#include "gui/common_controls.h"
#include "gui/components/gui_container.h"
#include "gui/dialog_units.h"
#include "gui/screen_if.h"
#include "model/coordinator.h"

namespace vasko {

bool IsEnterKeyDown(UINT message, WPARAM wparam, LPARAM) {
  return message == WM_KEYDOWN && wparam == VK_RETURN;
}

bool IsEscapeKeyDown(UINT message, WPARAM wparam, LPARAM) {
  return message == WM_KEYDOWN && wparam == VK_ESCAPE;
}

GuiComponent::GuiComponent(std::wstring name, const ComponentGeometry& geometry, const ComponentSite& site,
                           std::weak_ptr<Coordinator> coordinator, WORD control_id)
    : coordinator_(std::move(coordinator)),
      parent_window_(site.parent_window),
      databases_(site.databases),
      geometry_(DialogUnits::ToPixels(geometry)),
      right_to_left_(site.right_to_left),
      name_(std::move(name)),
      id_pool_(site.id_pool),
      control_id_(control_id == kIdFromPool && id_pool_ ? id_pool_->Take() : control_id) {}

GuiComponent::~GuiComponent() {
  if (id_pool_) IgnoringErrors([this] { id_pool_->GiveBack(control_id_); });
  // The window may have gone with its parent, and its handle may be someone else's by now.
  if (!window_ || GetParent(window_) != parent_window_) return;
  Unsubclass();
  DestroyWindow(window_);
}

bool GuiComponent::HandleParentMessage(HWND, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  if (message == WM_COMMAND && LOWORD(wparam) == control_id_ && IsEnabled()) {
    OnCommand(HIWORD(wparam));
    *result = 0;
    return true;
  }
  return message == WM_CTLCOLORSTATIC && window_ && reinterpret_cast<HWND>(lparam) == window_ &&
         AnswerBackgroundBrush(reinterpret_cast<HDC>(wparam), result);
}

bool GuiComponent::AnswerBackgroundBrush(HDC dc, LRESULT* result) {
  if (!geometry_.background || high_contrast_) return false;
  if (!background_brush_) background_brush_.Reset(CreateSolidBrush(*geometry_.background));
  SetBkColor(dc, *geometry_.background);
  *result = reinterpret_cast<LRESULT>(background_brush_.Get());
  return true;
}

void GuiComponent::NotifyCoordinator() const {
  if (const auto coordinator = coordinator_.lock()) coordinator->OnGuiChanged();
}

HWND GuiComponent::CreateChildWindow(const wchar_t* window_class, const wchar_t* text, DWORD style,
                                     DWORD ex_style) const {
  return CreateChildWindow(window_class, text, style, ex_style, geometry_);
}

HWND GuiComponent::CreateChildWindow(const wchar_t* window_class, const wchar_t* text, DWORD style,
                                     DWORD ex_style, const ComponentGeometry& geometry) const {
  RegisterCommonControlClass(window_class);
  return CreateWindowExW(ex_style | WS_EX_NOPARENTNOTIFY, window_class, text,
                         style | geometry.style | WS_CHILD | WS_VISIBLE, geometry.x, geometry.y,
                         geometry.width, geometry.height, parent_window_,
                         reinterpret_cast<HMENU>(UINT_PTR{control_id_}), nullptr, nullptr);
}

void GuiComponent::Show() {
  IgnoringErrors([this] {
    if (!window_) {
      window_ = CreateControl();
      if (window_) {
        // Controls do the work of a redraw even when their dialog is not up yet.
        SendMessageW(window_, WM_SETFONT, SendMessageW(parent_window_, WM_GETFONT, 0, 0),
                     IsWindowVisible(window_));
      }
    }
    if (window_ && !shown_) ApplyToWindow(state_);
    shown_ = true;
  });
}

void GuiComponent::Conceal() {
  if (IsLive()) {
    EnableWindow(window_, FALSE);
    ShowWindow(window_, SW_HIDE);
    InvalidateParentArea(true);
  }
  shown_ = false;
}

void GuiComponent::SetHidden() { ChangeState(State::Hidden); }

void GuiComponent::SetEnabled() { ChangeState(State::Enabled); }

void GuiComponent::SetDisabled(bool) {
  if (!IsLive() || state_ != State::Hidden) ChangeState(State::Disabled);
}

void GuiComponent::ChangeState(State state) {
  // The old state holds meanwhile: a control that loses the focus here must still be heard.
  if (IsLive() && state != state_) ApplyToWindow(state);
  state_ = state;
}

void GuiComponent::ApplyToWindow(State state) {
  ShowWindow(window_, state == State::Hidden ? SW_HIDE : SW_SHOWNORMAL);
  EnableWindow(window_, state == State::Enabled);
  InvalidateParentArea(true);
}

void GuiComponent::RefreshText() {
  IgnoringErrors([this] {
    Show();
    if (text_.empty()) {
      text_ = WordingOrKey(databases_, wording_key_.empty() ? name_ : wording_key_,
                           label_wording_ ? LangDB::kLabel : LangDB::kPlain);
    }
    SubclassIfHandlersWait();
    if (window_) SetWindowTextW(window_, text_.c_str());
  });
}

void GuiComponent::SetText(const std::wstring& text) {
  if (window_) SetWindowTextW(window_, text.c_str());
  IgnoringErrors([&] { text_ = text; });
}

bool GuiComponent::TakeFocus() {
  if (!IsReachable()) return false;
  SetFocus(window_);
  return true;
}

bool GuiComponent::IsOutOfSight() const { return !shown_ || IsInHiddenSubScreen(parent_window_); }

void GuiComponent::MoveFocusNext(const std::shared_ptr<GuiComponent>& after) {
  const auto container = GetParentContainer();
  if (container && !after) IgnoringErrors([&] { container->MoveFocusNext(shared_from_this()); });
}

void GuiComponent::MoveBy(int dx, int dy) {
  geometry_.x += dx;
  geometry_.y += dy;
  if (!window_) return;
  // Moving must not bring back a window that is hidden or concealed.
  const UINT show = shown_ && state_ != State::Hidden ? SWP_SHOWWINDOW : 0;
  SetWindowPos(window_, GetWindow(window_, GW_HWNDPREV), geometry_.x, geometry_.y, 0, 0, SWP_NOSIZE | show);
}

void GuiComponent::SetSize(int width, int height) {
  geometry_.width = DialogUnits::ToPixelsX(width);
  geometry_.height = DialogUnits::ToPixelsY(height);
  if (window_)
    SetWindowPos(window_, nullptr, 0, 0, geometry_.width, geometry_.height, SWP_NOMOVE | SWP_NOZORDER);
}

RECT GuiComponent::GetRect() const {
  if (!shown_ || IsHidden() || geometry_.width < 1 || geometry_.height < 1) return {};
  return {geometry_.x, geometry_.y, geometry_.x + geometry_.width, geometry_.y + geometry_.height};
}

RECT GuiComponent::GetWindowRectInParent() const {
  RECT rect{};
  GetWindowRect(window_, &rect);
  // Mapped as a pair, so that left and right change places in a mirrored parent.
  MapWindowPoints(HWND_DESKTOP, parent_window_, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

bool GuiComponent::HitTest(int x, int y) const {
  if (!window_) return false;
  const RECT rect = GetWindowRectInParent();
  return rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom;
}

void GuiComponent::InvalidateParentArea(bool erase) {
  if (window_)
    IgnoringErrors([&] { ScreenIF::AddInvalidRect(parent_window_, GetWindowRectInParent(), erase); });
}

void GuiComponent::SetStyle(DWORD bits, bool replace) {
  geometry_.style = replace ? bits : geometry_.style | bits;
  if (window_) SetWindowLongW(window_, GWL_STYLE, replace ? bits : GetWindowLongW(window_, GWL_STYLE) | bits);
}

void GuiComponent::RemoveStyle(DWORD bits) {
  if (window_) SetWindowLongW(window_, GWL_STYLE, GetWindowLongW(window_, GWL_STYLE) & ~bits);
}

std::shared_ptr<GuiComponent> GuiComponent::FindComponent(const std::wstring& class_name,
                                                          const std::wstring& name) {
  const bool matches =
      (name.empty() || name == name_) && (class_name.empty() || class_name == GetClassName());
  return matches ? shared_from_this() : nullptr;
}

std::shared_ptr<Coordinator> GuiComponent::FindCoordinator(const std::wstring& class_name,
                                                           const std::wstring& name) const {
  const auto coordinator = coordinator_.lock();
  const bool matches = coordinator && (name.empty() || name == name_) &&
                       (class_name.empty() || class_name == coordinator->GetClassName());
  return matches ? coordinator : nullptr;
}

std::wstring GuiComponent::GetNameOfWindow(HWND window) const {
  return window_ && window == window_ ? name_ : std::wstring();
}

void GuiComponent::AddMessageHandler(MessagePredicate predicate, const std::shared_ptr<Command>& command) {
  if (!command) return;
  Subclass();
  message_handlers_[predicate].push_back(command);
}

void GuiComponent::InterceptMessage(UINT message) {
  Subclass();
  intercepted_messages_.insert(message);
}

void GuiComponent::Subclass() {
  if (!window_ || previous_window_proc_) return;
  previous_window_proc_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window_, GWLP_WNDPROC));
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
}

void GuiComponent::SubclassIfHandlersWait() {
  if (!message_handlers_.empty()) Subclass();
}

void GuiComponent::Unsubclass() {
  const WNDPROC previous = std::exchange(previous_window_proc_, nullptr);
  if (!window_ || !previous) return;
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
}

LRESULT CALLBACK GuiComponent::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  AtBoundary([&] {
    auto* component = reinterpret_cast<GuiComponent*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!component) return;
    // A key may close the screen, and with it drop the component, before this call is over.
    const auto keep_alive = component->weak_from_this().lock();
    component->OnWindowMessage(message, wparam, lparam, &result);
  });
  return result;
}

void GuiComponent::OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  if (previous_window_proc_ && !intercepted_messages_.contains(message)) {
    *result = CallWindowProcW(previous_window_proc_, window_, message, wparam, lparam);
  }
  RunHandlers(message, wparam, lparam);
}

void GuiComponent::RunHandlers(UINT message, WPARAM wparam, LPARAM lparam) {
  for (const auto& [matches, commands] : message_handlers_) {
    if (!matches(message, wparam, lparam)) continue;
    // A copy, because a command may add handlers.
    for (const auto& command : std::vector(commands)) command->Run();
  }
}

}  // namespace vasko
