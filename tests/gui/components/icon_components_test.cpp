// The two icons that can be clicked.
#include "gui/components/balloon_icon_component.h"
#include "gui/components/toggle_icon_component.h"
#include "gui/coordinators/text_view.h"
#include "tests/gui/bare_screen.h"

namespace vasko {
namespace {

bool ShowsHandAfter(HWND window, UINT message, LPARAM lparam) {
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  SendMessageW(window, message, 0, lparam);
  return GetCursor() == LoadCursorW(nullptr, IDC_HAND);
}

struct StepCounter : TextView {
  StepCounter() : TextView(nullptr) {}
  void SelectNextItem() override { ++steps; }

  int steps = 0;
};

TEST(ToggleIcon, AnswersTheMouseOnlyWhereAndWhileItCanBeUsed) {
  BareScreen screen;
  const auto view = std::make_shared<StepCounter>();
  const auto icon =
      screen.Add(ToggleIconComponent::Create(L"a", {20, 20, 40, 40}, screen.site, {}, view, true));
  icon->Show();
  const RECT rect = icon->GetRect();
  const LPARAM inside = MAKELPARAM(rect.left + 5, rect.top + 5);

  EXPECT_TRUE(ShowsHandAfter(screen.window, WM_LBUTTONDOWN, inside));
  EXPECT_FALSE(ShowsHandAfter(screen.window, WM_LBUTTONUP, MAKELPARAM(rect.right + 1, rect.top)));
  EXPECT_EQ(view->steps, 0);
  EXPECT_TRUE(ShowsHandAfter(screen.window, WM_LBUTTONUP, inside));
  EXPECT_EQ(view->steps, 1);

  icon->SetDisabled(false);
  EXPECT_FALSE(ShowsHandAfter(screen.window, WM_LBUTTONUP, inside));
  icon->SetEnabled();
  icon->Conceal();
  EXPECT_FALSE(ShowsHandAfter(screen.window, WM_LBUTTONUP, inside));
  EXPECT_EQ(view->steps, 1);
}

TEST(BalloonIcon, FollowsEitherItsElementOrItsCoordinator) {
  BareScreen screen;
  const auto follower =
      screen.Add(BalloonIconComponent::Create(L"a", {0, 0, 17, 17}, screen.site, {}, false));
  const auto driven = screen.Add(BalloonIconComponent::Create(L"b", {30, 0, 17, 17}, screen.site, {}, true));
  const auto looks = [&] { return LookOf(*follower) + " " + LookOf(*driven); };
  screen.root->RefreshText();
  EXPECT_TRUE(ShowsHandAfter(driven->GetHwnd(), WM_SETCURSOR, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));

  screen.root->SetEnabled();
  follower->ShowIcon();
  EXPECT_EQ(looks(), "hidden enabled");
  driven->HideIcon();
  screen.root->SetDisabled(false);
  follower->HideIcon();
  EXPECT_EQ(looks(), "enabled hidden");
  driven->ShowIcon();
  screen.root->SetDisabled(true);
  EXPECT_EQ(looks(), "hidden hidden");
}

TEST(BalloonIcon, StaysCentredOnAVisibleTarget) {
  BareScreen screen;
  const auto target =
      screen.Add(std::make_shared<PlainEdit>(L"a", screen.site, ComponentGeometry{30, 40, 60, 20}));
  const auto icon = screen.Add(BalloonIconComponent::Create(L"a", {0, 0, 17, 17}, screen.site, {}, true));
  icon->SetTarget(target);
  screen.root->RefreshText();

  target->SetSize(60, 80);
  const RECT rect = target->GetRect();
  const std::vector<int> place = PlaceOf(icon->GetHwnd(), screen.window);
  EXPECT_EQ(place[1], (rect.top + rect.bottom - place[3]) / 2);

  target->SetHidden();
  target->SetSize(70, 80);
  EXPECT_EQ(PlaceOf(icon->GetHwnd(), screen.window), place);
}

}  // namespace
}  // namespace vasko
