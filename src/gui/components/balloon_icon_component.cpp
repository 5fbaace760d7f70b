// The button that opens an element's balloon.
#include "gui/components/balloon_icon_component.h"

#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "gui/command.h"
#include "gui/hand_cursor.h"

namespace vasko {
namespace {

bool IsSizeMessage(UINT message, WPARAM, LPARAM) { return message == WM_SIZE; }

void DrawFocus(const DRAWITEMSTRUCT& item) {
  RECT client{};
  if ((item.itemState & ODS_FOCUS) && GetClientRect(item.hwndItem, &client)) DrawFocusRect(item.hDC, &client);
}

}  // namespace

std::shared_ptr<BalloonIconComponent> BalloonIconComponent::Create(
    const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
    const std::weak_ptr<Coordinator>& coordinator, bool shown_by_coordinator) {
  return PassingOnlyBadAlloc([&] {
    return MakeShared(new BalloonIconComponent(name, geometry, site, coordinator, shown_by_coordinator));
  });
}

BalloonIconComponent::BalloonIconComponent(const std::wstring& name, const ComponentGeometry& geometry,
                                           const ComponentSite& site,
                                           const std::weak_ptr<Coordinator>& coordinator,
                                           bool shown_by_coordinator)
    : ImageBoxComponent(name, geometry, site, coordinator, {.image_name = L"balloon", .margin = 1}),
      shown_by_coordinator_(shown_by_coordinator) {}

HWND BalloonIconComponent::CreateControl() {
  return CreateChildWindow(L"Button", L"", WS_GROUP | WS_TABSTOP | BS_NOTIFY | BS_OWNERDRAW);
}

bool BalloonIconComponent::HandleParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam,
                                               LRESULT* result) {
  const DRAWITEMSTRUCT* item = OwnDrawItem(message, lparam);
  if (!item) return GuiComponent::HandleParentMessage(parent, message, wparam, lparam, result);

  // The image is transparent and the focus rectangle inverts, so both need a clean background. Erasing it
  // brings the next request to draw.
  draw_pending_ = !draw_pending_;
  if (draw_pending_) {
    DrawItem(item->hDC);
    DrawFocus(*item);
  } else {
    InvalidateParentArea(true);
  }
  *result = TRUE;
  return true;
}

void BalloonIconComponent::OnCommand(WORD notification_code) {
  if (notification_code == BN_CLICKED) NotifyCoordinator();
}

void BalloonIconComponent::RefreshText() {
  GuiComponent::RefreshText();
  Subclass();
}

void BalloonIconComponent::OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  // The button's own procedure would put the arrow back.
  if (message != WM_SETCURSOR) GuiComponent::OnWindowMessage(message, wparam, lparam, result);
  if (message == WM_SETCURSOR || IsMouseMessage(message)) ShowHandCursor();
}

void BalloonIconComponent::SetEnabled() {
  if (!shown_by_coordinator_) GuiComponent::SetHidden();
}

void BalloonIconComponent::SetDisabled(bool whole_screen) {
  if (whole_screen) {
    GuiComponent::SetHidden();
  } else if (!shown_by_coordinator_) {
    GuiComponent::SetEnabled();
  }
}

void BalloonIconComponent::ShowIcon() {
  if (shown_by_coordinator_) GuiComponent::SetEnabled();
}

void BalloonIconComponent::HideIcon() {
  if (shown_by_coordinator_) GuiComponent::SetHidden();
}

void BalloonIconComponent::SetTarget(const std::shared_ptr<GuiComponent>& target) {
  target_ = target;
  if (!target) return;
  target->AddMessageHandler(IsSizeMessage,
                            MakeCommand(SharedFromThis(this), &BalloonIconComponent::AlignToTarget));
}

void BalloonIconComponent::AlignToTarget() {
  const RECT rect = target_ ? target_->GetRect() : RECT{};
  // A hidden target has no rectangle; centring on that would move the icon off the screen.
  if (IsRectEmpty(&rect)) return;
  const int top = (rect.top + rect.bottom - geometry_.height) / 2;
  if (top != geometry_.y) MoveBy(0, top - geometry_.y);
}

}  // namespace vasko
