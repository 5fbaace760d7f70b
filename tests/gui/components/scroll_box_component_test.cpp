// The scroll bar, its buddy, and what their coordinator hears.
#include "gui/components/scroll_box_component.h"

#include "gui/dialog_units.h"
#include "tests/gui/bare_screen.h"

namespace vasko {
namespace {

// A bar from 0 to `maximum` with a page of 100.
struct Bar {
  Bar(int step, bool coarse, int maximum = 1000)
      : box(screen.Add(ScrollBoxComponent::Create(L"bar", {0, 0, 17, 100, SBS_VERT}, {30, 0, 60, 20},
                                                  screen.site, listener, coarse))) {
    box->RefreshText();
    box->SetPageWindow(box->GetHwnd());
    box->SetRange(maximum, 0, step, 0);
    listener->reports = 0;
  }

  int Scroll(WORD code) const {
    SendMessageW(screen.window, WM_VSCROLL, code, reinterpret_cast<LPARAM>(box->GetHwnd()));
    EXPECT_EQ(GetScrollPos(box->GetHwnd(), SB_CTL), box->GetPos());
    return box->GetPos();
  }

  BareScreen screen;
  const std::shared_ptr<ReportCounter> listener = std::make_shared<ReportCounter>();
  const std::shared_ptr<ScrollBoxComponent> box;
};

TEST(ScrollBox, FineStepsAreLinesOfOneAndPagesOfATwentieth) {
  Bar bar(0, false);
  EXPECT_EQ(bar.Scroll(SB_PAGEDOWN), 45);
  EXPECT_EQ(bar.Scroll(SB_LINEUP), 44);
  EXPECT_EQ(bar.Scroll(SB_BOTTOM), 901);
  EXPECT_EQ(bar.Scroll(SB_PAGEDOWN), 901);
  bar.box->SetDisabled(false);
  EXPECT_EQ(bar.Scroll(SB_TOP), 901);
  EXPECT_EQ(bar.listener->reports, 4);

  // Fewer than twenty positions still move by one.
  Bar short_bar(0, false, 118);
  EXPECT_EQ(short_bar.Scroll(SB_PAGEDOWN), 1);
  EXPECT_EQ(short_bar.Scroll(SB_BOTTOM), 19);
}

TEST(ScrollBox, TheBarFollowsItsBuddyAndCoarseStepsHoldBackSmallMoves) {
  Bar bar(25, true);
  const HWND buddy = FindControl(bar.screen.window, L"Edit");
  const struct {
    const wchar_t* position;
    int changes;
  } moves[] = {{L"10", 0}, {L"25", 1}, {L"5", 1}, {L"0", 2}, {L"890", 3}, {L"901", 4}};
  for (const auto& move : moves) {
    RetypeText(buddy, move.position);
    EXPECT_EQ(GetScrollPos(bar.box->GetHwnd(), SB_CTL), std::stoi(move.position));
    bar.Scroll(SB_ENDSCROLL);
    EXPECT_EQ(bar.listener->reports, move.changes) << move.position;
  }
}

TEST(ScrollBox, ARefreshKeepsThePositionOfTheBuddy) {
  Bar bar(25, true);
  bar.box->SetPos(500);
  // As a sub-screen does when it loads another layout: the range is narrow for a moment.
  bar.box->RefreshText();
  bar.box->SetRange(0, 1000, 25, 0);
  bar.box->SetPageWindow(bar.box->GetHwnd());
  EXPECT_EQ(bar.box->GetPos(), 500);
  EXPECT_EQ(GetScrollPos(bar.box->GetHwnd(), SB_CTL), 500);
  EXPECT_EQ(bar.Scroll(SB_LINEDOWN), 525);
}

TEST(ScrollBox, CoversOnlyTheBarAndNeverTakesTheFocus) {
  BareScreen screen;
  const auto box =
      screen.Add(ScrollBoxComponent::Create(L"bar", {40, 30, 17, 100, SBS_VERT}, {}, screen.site, {}, true));
  box->RefreshText();
  box->SetEnabled();
  const RECT bar = {DialogUnits::ToPixelsX(40), DialogUnits::ToPixelsY(30), DialogUnits::ToPixelsX(57),
                    DialogUnits::ToPixelsY(130)};
  EXPECT_EQ(box->GetRect(), bar);
  EXPECT_FALSE(box->TakeFocus());
}

}  // namespace
}  // namespace vasko
