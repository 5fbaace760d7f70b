#include "gui/components/image_push_button_component.h"
#include "gui/coordinators/command_invoker.h"
#include "tests/gui/bare_screen.h"
#include "tests/support/visual_styles.h"

namespace vasko {
namespace {

TEST(PushButtonComponent, TheFocusLeavesAButtonThatItsCommandDisables) {
  BareScreen screen;
  const auto invoker = CommandInvoker::Create(L"button", nullptr, nullptr);
  const auto button =
      screen.Add(PushButtonComponent::Create(L"button", {0, 30, 60, 20}, screen.site, invoker));
  const auto next = screen.Add(std::make_shared<PlainEdit>(L"next", screen.site));
  screen.root->RefreshText();
  Click(button->GetHwnd());
  EXPECT_EQ(GetFocus(), button->GetHwnd());

  invoker->SetCommand(MakeCommand(button, &GuiComponent::SetHidden));
  Click(button->GetHwnd());
  EXPECT_EQ(GetFocus(), next->GetHwnd());
}

TEST(ImagePushButtonComponent, LeavesTheMemoryOfAParentThatIsNoDialogAlone) {
  const VisualStyles styles;
  BareScreen screen;
  const auto button =
      screen.Add(ImagePushButtonComponent::Create(L"button", {0, 0, 60, 20}, screen.site, {}, L"picture"));
  screen.root->RefreshText();
  const LONG before = GetWindowLongW(screen.window, DWLP_MSGRESULT);

  const WindowDc dc(button->GetHwnd());
  NMCUSTOMDRAW draw{};
  draw.hdr = {button->GetHwnd(), button->GetControlId(), static_cast<UINT>(NM_CUSTOMDRAW)};
  draw.dwDrawStage = CDDS_PREPAINT;
  draw.hdc = dc.Get();
  EXPECT_EQ(SendMessageW(screen.window, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&draw)), CDRF_SKIPDEFAULT);
  EXPECT_EQ(GetWindowLongW(screen.window, DWLP_MSGRESULT), before);
}

}  // namespace
}  // namespace vasko
