// The scroll bar, its buddy, and what their coordinator hears.
#include "gui/components/scroll_box_component.h"

#include "tests/gui/bare_screen.h"

namespace vasko {
namespace {

struct Listener : Coordinator {
  Listener() : Coordinator({}, nullptr, nullptr) {}
  std::wstring GetClassName() const override { return L"Listener"; }
  void OnGuiChanged() override { ++changes; }

  int changes = 0;
};

// A bar from 0 to `maximum` with a page of 100.
struct Bar {
  Bar(int step, bool coarse, int maximum = 1000)
      : box(screen.Add(ScrollBoxComponent::Create(L"bar", {0, 0, 17, 100, SBS_VERT}, {30, 0, 60, 20},
                                                  screen.site, listener, coarse))) {
    box->RefreshText();
    box->SetPageWindow(box->GetHwnd());
    box->SetRange(maximum, 0, step, 0);
    listener->changes = 0;
  }

  int Scroll(WORD code) const {
    SendMessageW(screen.window, WM_VSCROLL, code, reinterpret_cast<LPARAM>(box->GetHwnd()));
    EXPECT_EQ(GetScrollPos(box->GetHwnd(), SB_CTL), box->GetPos());
    return box->GetPos();
  }

  BareScreen screen;
  const std::shared_ptr<Listener> listener = std::make_shared<Listener>();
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
  EXPECT_EQ(bar.listener->changes, 4);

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
    EXPECT_EQ(bar.listener->changes, move.changes) << move.position;
  }
}

}  // namespace
}  // namespace vasko
