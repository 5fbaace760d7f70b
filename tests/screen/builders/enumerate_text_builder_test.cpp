// The text element, from layout to window.
#include "tests/support/dialog_fixture.h"

namespace vasko {
namespace {

using EnumerateTextTest = ScreenTest;

TEST_F(EnumerateTextTest, ShowsItsOwnItemsOrElseTheStoredOnes) {
  AddDialog("main", R"(
    {"type": "Gui::Text::Util::Enumerate", "name": "own",
     "params": {"x": 10, "y": 20, "width": 200, "height": 60, "items": ["a", "b"], "items_uri": "temp:.lines",
                "control_style": "editbox", "h_scroll": false}},
    {"type": "Gui::Text::Util::Enumerate", "name": "stored",
     "params": {"y": 100, "width": 200, "items": [], "items_uri": "temp:.lines", "refer_wordings": false,
                "control_style": "EditBox", "v_scroll": false}})");
  Storage().SetTempStringList(L".lines", {L"c\nd\n"});
  const HWND window = OpenModeless(L"main");
  ASSERT_EQ(FindControls(window).size(), 2u) << "A text has no label";

  constexpr LONG kScrolling = ES_AUTOHSCROLL | ES_AUTOVSCROLL | WS_HSCROLL;
  const HWND own = FindControl(window, L"Edit");
  EXPECT_EQ(TextOf(own), L"a\r\nb\r\n");
  EXPECT_EQ(PlaceOf(own, window), LayoutPlace(10, 20, 200, 60));
  EXPECT_EQ(GetWindowLongW(own, GWL_STYLE) & kScrolling, ES_AUTOVSCROLL);
  EXPECT_TRUE(GetWindowLongW(own, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);

  const HWND stored = FindControl(window, L"RICHEDIT50W");
  EXPECT_EQ(TextOf(stored), L"c\r\nd\r\n");
  EXPECT_EQ(PlaceOf(stored, window), LayoutPlace(0, 100, 200, 22));
  EXPECT_EQ(GetWindowLongW(stored, GWL_STYLE) & (ES_AUTOHSCROLL | ES_AUTOVSCROLL | WS_VSCROLL),
            ES_AUTOHSCROLL);
}

TEST_F(EnumerateTextTest, EnterAcceptsTheDialogAndEscapeCancelsIt) {
  AddDialog("rich", R"({"type": "Gui::Text::Util::Enumerate", "name": "text", "params": {"width": 200}})");
  AddDialog("plain", R"({"type": "Gui::Text::Util::Enumerate", "name": "text",
                         "params": {"width": 200, "control_style": "editbox"}})");
  for (const wchar_t* layout : {L"rich", L"plain"}) {
    for (const UINT key : {VK_RETURN, VK_ESCAPE}) {
      const bool accepted = RunDialog(layout, [&](HWND window) {
        SetFocus(FindControl(window, L""));
        PressKey(window, key);
        EXPECT_FALSE(IsOpen(window)) << layout << key;
      });
      EXPECT_EQ(accepted, key == VK_RETURN) << layout;
    }
  }
}

}  // namespace
}  // namespace vasko
