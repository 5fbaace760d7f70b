#include "gui/components/image_push_button_component.h"
#include "gui/coordinators/command_invoker.h"
#include "tests/gui/bare_screen.h"
#include "tests/support/bmp_file.h"
#include "tests/support/scratch.h"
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

TEST(ImagePushButtonComponent, AnImageNameOutsideTheDriverDataIsTriedAsAFileAlsoWhileDisabled) {
  const ScratchFolder folder;
  const std::wstring path = folder.Path(L"picture.bmp");
  WriteWholeFile(path, BmpFile(kBlue));
  for (const bool themed : {false, true}) {
    std::optional<VisualStyles> styles;
    if (themed) styles.emplace();
    BareScreen screen;
    const auto button =
        screen.Add(ImagePushButtonComponent::Create(L"button", {0, 0, 60, 20}, screen.site, {}, path));
    screen.root->RefreshText();
    const auto middle_right = [&] {
      RedrawWindow(button->GetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
      RECT client{};
      GetClientRect(button->GetHwnd(), &client);
      return GetPixel(WindowDc(button->GetHwnd()).Get(), client.right / 2 + 4, client.bottom / 2);
    };
    EXPECT_EQ(middle_right(), kBlue) << themed;
    button->SetDisabled(false);
    EXPECT_EQ(middle_right(), kBlue) << "No \"_disabled\" variant: the image itself. " << themed;
  }
}

}  // namespace
}  // namespace vasko
