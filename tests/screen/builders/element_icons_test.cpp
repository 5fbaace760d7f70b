// The icons and balloons of elements, in real dialogs.
#include "tests/support/bmp_file.h"
#include "tests/support/dialog_fixture.h"

namespace vasko {
namespace {

class ElementIconsTest : public ScreenTest {
 protected:
  ElementIconsTest() {
    host.caps.Load(R"({
      "paper": {"type": "pickone", "options": ["plain", "card"]},
      "pin": {"type": "string", "max": 8, "disabled_when": [[["paper", "==", "card"]]]},
      "note": {"type": "string", "max": 8, "locked": true},
      "memo": {"type": "string", "max": 8, "locked": true}})");
    host.wordings.Load(R"({
      "paper": "Paper:", "paper/card": "Card", "pin": "PIN:", "tip_balloon": "help",
      "balloon_reason": "$item is not available:", "balloon_condition_equal": "[$sbj] is $obj"})");
    AddFile("gui/img/balloon.bmp", BmpFile(kRed));
    AddFile("gui/img/paper_plain.bmp", BmpFile(kGreen));
    AddFile("gui/img/paper_card.bmp", BmpFile(kBlue));
    AddFile("gui/img/pin.bmp", BmpFile(kGreen));
    AddDialog("main", R"(
      {"type": "Gui::ComboBox::Feature", "name": "paper", "params": {"x": 80, "y": 30, "width": 150,
        "icon": {"x": 20, "y": 30, "width": 30, "height": 30}}},
      {"type": "Gui::EditBox::Feature", "name": "pin", "params": {"x": 80, "y": 90, "width": 150,
        "icon": {"x": 20, "y": 90, "width": 30, "height": 30, "transparent": false}}},
      {"type": "Gui::EditBox::Feature", "name": "note", "params": {"x": 80, "y": 150, "width": 150,
        "balloon": {"x": 240, "y": 155}, "icon": {"width": 0, "height": 30}}},
      {"type": "Gui::EditBox::Feature", "name": "memo", "params": {"x": 80, "y": 210, "width": 150,
        "balloon": false}})");
    AddDialog("dialog_balloon", R"(
      {"type": "Gui::Text::Util::Enumerate", "name": "reasons", "params": {"x": 10, "y": 10, "width": 280,
        "height": 100, "items_uri": "temp:.balloon_message", "refer_wordings": false}})",
              R"("width": 300, "height": 120)");
  }

  HWND WindowOf(const wchar_t* class_name, const wchar_t* name) const {
    const auto component = dialog->Root()->FindComponent(class_name, name);
    return component ? component->GetHwnd() : nullptr;
  }

  // On the dialog, as the system delivers a click on a window that lets the mouse through.
  void ClickThrough(HWND icon) const {
    const HWND window = dialog->GetHwnd();
    const std::vector<int> place = PlaceOf(icon, window);
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(place[0] + 5, place[1] + 5));
    PumpMessages(window);
  }
};

// What the display shows, from the window's top-left corner.
COLORREF ColourAt(HWND window, int x, int y) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return GetPixel(WindowDc(nullptr).Get(), rect.left + x, rect.top + y);
}

TEST_F(ElementIconsTest, StandWhereTheLayoutSays) {
  RunDialog(L"main", [&](HWND window) {
    EXPECT_EQ(PlaceOf(WindowOf(L"BalloonIconComponent", L"pin"), window), LayoutPlace(62, 92, 17, 17));
    EXPECT_EQ(PlaceOf(WindowOf(L"BalloonIconComponent", L"note"), window), LayoutPlace(240, 157, 17, 17));
    EXPECT_FALSE(WindowOf(L"BalloonIconComponent", L"memo"));
    EXPECT_FALSE(WindowOf(L"ImageBoxComponent", L"note"));
    EXPECT_EQ(PlaceOf(WindowOf(L"ImageBoxComponent", L"pin"), window), LayoutPlace(20, 90, 30, 30));
    EXPECT_EQ(ColourAt(WindowOf(L"ImageBoxComponent", L"pin"), 2, 2), kMagenta);
    EXPECT_EQ(ColourAt(WindowOf(L"ToggleIconComponent", L"paper"), 2, 2), GetSysColor(COLOR_BTNFACE));
  });
}

TEST_F(ElementIconsTest, AClickOnAListsIconChoosesTheNextOption) {
  RunDialog(L"main", [&](HWND) {
    const HWND icon = WindowOf(L"ToggleIconComponent", L"paper");
    const HWND balloon = WindowOf(L"BalloonIconComponent", L"pin");
    EXPECT_EQ(ColourAt(icon, 12, 2), kGreen);
    EXPECT_FALSE(IsWindowVisible(balloon));
    ClickThrough(icon);
    EXPECT_EQ(HostValue(L"paper"), L"card");
    EXPECT_EQ(ColourAt(icon, 12, 2), kBlue);
    EXPECT_EQ(ColourAt(balloon, 12, 5), kRed);
    ClickThrough(icon);
    EXPECT_FALSE(IsWindowVisible(balloon));
  });
}

TEST_F(ElementIconsTest, AClickOnABalloonOpensTheReasons) {
  host.caps[L"paper"].value = L"card";
  for (const bool mirrored : {false, true}) {
    right_to_left = mirrored;
    RunDialog(L"main", [&](HWND window) {
      const HWND balloon = FindControlByText(window, L"PIN help");
      // By mouse, and by keyboard alone.
      const auto press = [&] {
        if (!mirrored) return Click(balloon);
        for (int tab = 0; tab < 8 && GetFocus() != balloon; ++tab) PressKey(window, VK_TAB);
        ASSERT_EQ(GetFocus(), balloon);
        PressKey(window, VK_SPACE);
      };
      WithModalDialog(press, [&](HWND reasons) {
        EXPECT_EQ(GetWindow(reasons, GW_OWNER), window);
        EXPECT_EQ(TextOf(FindControl(reasons, L"RICHEDIT50W")),
                  L"PIN is not available:\r\n- [Paper] is Card  \r\n\r\n");
        PressKey(reasons, VK_ESCAPE);
        EXPECT_FALSE(IsOpen(reasons));
      });
      PumpMessages(window);
      EXPECT_TRUE(IsOpen(window));
      EXPECT_EQ(GetFocus(), balloon);
    });
  }
}

TEST_F(ElementIconsTest, ABalloonIsDrawnAgainAfterEveryErasure) {
  RunDialog(L"main", [&](HWND window) {
    const HWND balloon = WindowOf(L"BalloonIconComponent", L"note");
    for (int round = 0; round < 3; ++round) {
      RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
      PumpMessages(window);
      EXPECT_EQ(ColourAt(balloon, 12, 5), kRed) << round;
    }
  });
}

}  // namespace
}  // namespace vasko
