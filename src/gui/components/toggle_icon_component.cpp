// The icon of a list. Its window lets the mouse through, so it watches the messages of the parent.
#include "gui/components/toggle_icon_component.h"

#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "gui/hand_cursor.h"

namespace vasko {

std::shared_ptr<ToggleIconComponent> ToggleIconComponent::Create(
    const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
    const std::weak_ptr<Coordinator>& coordinator, const std::shared_ptr<PickOneView>& view,
    bool transparent) {
  return PassingOnlyBadAlloc([&] {
    auto icon = MakeShared(new ToggleIconComponent(name, geometry, site, coordinator, transparent));
    icon->view_ = view;
    return icon;
  });
}

ToggleIconComponent::ToggleIconComponent(const std::wstring& name, const ComponentGeometry& geometry,
                                         const ComponentSite& site,
                                         const std::weak_ptr<Coordinator>& coordinator, bool transparent)
    : ImageBoxComponent(name, geometry, site, coordinator, {.transparent = transparent}) {}

bool ToggleIconComponent::HandleParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam,
                                              LRESULT* result) {
  // Claimed, so that the parent does not put the arrow back.
  if (message == WM_SETCURSOR && IsUnderCursor()) {
    *result = TRUE;
    return true;
  }
  if (!IsMouseMessage(message)) {
    return ImageBoxComponent::HandleParentMessage(parent, message, wparam, lparam, result);
  }

  if (IsClickableAt({static_cast<SHORT>(LOWORD(lparam)), static_cast<SHORT>(HIWORD(lparam))})) {
    ShowHandCursor();
    if (message == WM_LBUTTONUP && view_) view_->SelectNextItem();
  }
  *result = 0;
  return false;
}

// A concealed icon is still enabled, and often lies just where another one is shown.
bool ToggleIconComponent::IsClickableAt(POINT point) const {
  return IsShown() && IsEnabled() && HitTest(point.x, point.y);
}

bool ToggleIconComponent::IsUnderCursor() const {
  POINT cursor{};
  return GetCursorPos(&cursor) && ScreenToClient(parent_window_, &cursor) && IsClickableAt(cursor);
}

}  // namespace vasko
