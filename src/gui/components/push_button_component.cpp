// A standard push button.
#include "gui/components/push_button_component.h"

#include <utility>

#include "common/util/guards.h"
#include "common/util/make_shared.h"

namespace vasko {

std::shared_ptr<PushButtonComponent> PushButtonComponent::Create(
    const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
    const std::weak_ptr<Coordinator>& coordinator, WORD control_id) {
  return PassingOnlyBadAlloc(
      [&] { return MakeShared(new PushButtonComponent(name, geometry, site, coordinator, control_id)); });
}

PushButtonComponent::PushButtonComponent(const std::wstring& name, const ComponentGeometry& geometry,
                                         const ComponentSite& site, std::weak_ptr<Coordinator> coordinator,
                                         WORD control_id)
    : GuiComponent(name, geometry, site, std::move(coordinator), control_id) {
  label_wording_ = true;
  right_to_left_ = false;
}

HWND PushButtonComponent::CreateButton(DWORD style) const {
  return CreateChildWindow(L"Button", text_.c_str(), style | WS_GROUP | WS_TABSTOP);
}

void PushButtonComponent::OnCommand(WORD notification_code) {
  if (notification_code != BN_CLICKED || coordinator_.expired()) return;
  // The command may release the screen, and with it this button.
  const auto keep_alive = shared_from_this();
  // The focus moves first, so that a field commits what was typed before the command looks at it.
  SendMessageW(parent_window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetHwnd()), TRUE);
  NotifyCoordinator();
  if (!IsEnabled()) MoveFocusNext(nullptr);
}

}  // namespace vasko
