// The spin box.
#include "gui/components/up_down_box_component.h"

#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "common/util/guards.h"
#include "common/util/make_shared.h"

namespace vasko {

std::shared_ptr<UpDownBoxComponent> UpDownBoxComponent::Create(
    const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
    const std::weak_ptr<Coordinator>& coordinator) {
  return PassingOnlyBadAlloc([&] {
    const ComponentGeometry place = {geometry.x, geometry.y, geometry.width, geometry.height};
    auto box = MakeShared(new UpDownBoxComponent(name, place, site, coordinator));
    box->partner_ = ValueEditBoxComponent::Create(name, geometry, site, coordinator);
    return box->partner_ ? box : nullptr;
  });
}

void UpDownBoxComponent::Show() {
  // The entry comes first: the arrows attach themselves to it as they are created.
  partner_->Show();
  GuiComponent::Show();
}

HWND UpDownBoxComponent::CreateControl() {
  const HWND arrows = CreateChildWindow(UPDOWN_CLASSW, text_.c_str(),
                                        WS_BORDER | UDS_ALIGNRIGHT | UDS_ARROWKEYS, WS_EX_CLIENTEDGE);
  const HWND entry = partner_->GetHwnd();
  if (arrows && entry) SendMessageW(arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(entry), 0);
  return arrows;
}

void UpDownBoxComponent::RefreshText() {
  GuiComponent::RefreshText();
  partner_->RefreshText();
  SetText({});

  // The arrows have shrunk to the end of the entry. Note that place, from which MoveBy goes on.
  RECT arrows;
  if (!GetWindowRect(GetHwnd(), &arrows)) return;
  const int width = arrows.right - arrows.left;
  geometry_.x += geometry_.width - width;
  geometry_.width = width;
}

bool UpDownBoxComponent::HandleParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam,
                                             LRESULT* result) {
  if (GuiComponent::HandleParentMessage(parent, message, wparam, lparam, result)) return true;
  if (message == WM_NOTIFY && wparam == GetControlId() && lparam &&
      reinterpret_cast<const NMHDR*>(lparam)->code == UDN_DELTAPOS) {
    OnDeltaPos(reinterpret_cast<const NMUPDOWN*>(lparam)->iDelta);
    *result = 0;
    return true;
  }
  return partner_->HandleParentMessage(parent, message, wparam, lparam, result);
}

void UpDownBoxComponent::OnDeltaPos(int delta) {
  SetPosition(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{GetValue()} + delta, INT_MIN, INT_MAX)));
  NotifyCoordinator();
  partner_->SelectAll();
}

void UpDownBoxComponent::SetRange(int a, int b, int decimals) {
  const auto [low, high] = std::minmax(a, b);
  if (GetHwnd()) SendMessageW(GetHwnd(), UDM_SETRANGE32, low, high);
  partner_->SetRange(low, high, decimals);
}

void UpDownBoxComponent::SetPosition(int value) {
  if (GetHwnd()) SendMessageW(GetHwnd(), UDM_SETPOS32, 0, value);
  partner_->SetValue(value);
}

}  // namespace vasko
