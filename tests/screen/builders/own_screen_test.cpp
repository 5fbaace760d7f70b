// Elements whose layout gives them a "screen" of their own, which hides the screen that they are built for.
#include "tests/support/bmp_file.h"
#include "tests/support/dialog_fixture.h"

namespace vasko {
namespace {

using OwnScreenTest = ScreenTest;

// The windows that the user sees, in the order of their making: each one's class, and its text after a colon.
// A balloon icon is "balloon".
std::wstring SeenControls(HWND window) {
  std::wstring seen;
  for (const HWND control : FindControls(window)) {
    if (!IsWindowVisible(control)) continue;
    wchar_t name[64] = L"";
    GetClassNameW(control, name, std::size(name));
    std::wstring control_seen = name;
    if (control_seen == L"Button" && (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW) {
      control_seen = L"balloon";
    } else if (const std::wstring text = TextOf(control); !text.empty()) {
      control_seen += L':' + text;
    }
    seen += (seen.empty() ? L"" : L" ") + control_seen;
  }
  return seen;
}

TEST_F(OwnScreenTest, EachElementGoesWithoutOnlyWhatNeedsTheScreen) {
  host.caps.Load(R"({
    "job": {"type": "pickone", "options": ["print", "hold"]}, "user": {"type": "string"},
    "pin": {"type": "string"}, "days": {"type": "range", "min": 1, "max": 9}})");
  AddFile("gui/img/logo.bmp", BmpFile(kBlue));
  // A sub-screen whose own layout hides its screen.
  AddLayout("inner", R"({"type": "Screen::SubScreen", "params": {"screen": 1}, "modules": [
    {"type": "Gui::StaticText", "name": "inside", "params": {"x": 5, "y": 5, "width": 60}}]})");
  const struct {
    const char* modules;
    const wchar_t* seen;
  } cases[] = {
      {R"({"type": "Gui::ComboBox::Feature", "name": "job", "params": {"x": 40, "y": 30, "width": 100, "screen": 1}})",
       L"Static:job ComboBoxEx32:print ComboBox:print"},
      {R"({"type": "Gui::EditBox::Feature", "name": "user", "params": {"x": 40, "y": 30, "width": 100, "screen": 1}})",
       L"Static:user Edit"},
      {R"({"type": "Gui::EditBox::Confirm::Feature", "name": "pin", "params": {"x": 40, "y": 30, "width": 100,
          "screen": 1}})",
       L"Static:pin Edit Static:pin_confirmation Edit"},
      {R"({"type": "Gui::SpinBox::Feature", "name": "days", "params": {"x": 40, "y": 30, "width": 100, "screen": 1}})",
       L"Static:days Edit:1 msctls_updown32"},
      {R"({"type": "Gui::PushButton::Pure", "name": "more", "params": {"x": 40, "width": 60, "balloon_mode": "manual",
          "screen": 1}})",
       L"Button:more"},
      {R"({"type": "Gui::Text::Util::Enumerate", "name": "list", "params": {"width": 100, "items": ["a"], "screen": 1}})",
       L"RichEdit50W:a\r\n"},
      {R"({"type": "Gui::GroupBox", "name": "group", "params": {"width": 200, "height": 200, "screen": 1}, "modules": [
          {"type": "Gui::StaticText", "name": "text", "params": {"y": 20, "width": 60, "screen": 1}},
          {"type": "Gui::Line", "name": "line", "params": {"y": 50, "length": 60, "screen": 1}},
          {"type": "Gui::Image", "name": "logo", "params": {"y": 60, "width": 16, "height": 16, "screen": 1}}]})",
       L"Button:group Static:text Static Static:logo"},
      // Shows a member only while the job is held.
      {R"({"type": "Control::DisplaySwitch", "name": "job", "params": {"members": {"hold": "module::held"}, "screen": 1}},
          {"type": "Gui::StaticText", "name": "held", "params": {"width": 60}})",
       L""},
      {R"({"type": "Gui::Frame", "name": "inner", "params": {"y": 20, "width": 100, "height": 60}})",
       L"Static:inner Static Static Static:inside Static"},
      {R"({"type": "Gui::Frame", "name": "inner", "params": {"y": 20, "width": 100, "height": 60, "screen": 1}},
          {"type": "Gui::PushButton::Ok", "name": "ok", "params": {"width": 60, "screen": 1}},
          {"type": "Gui::PushButton::Cancel", "name": "cancel", "params": {"width": 60, "screen": 1}},
          {"type": "Gui::PushButton::Help", "name": "help", "params": {"width": 60, "screen": 1}},
          {"type": "Gui::PushButton::RestoreDefaults", "name": "reset", "params": {"width": 60, "screen": 1}})",
       L""}};
  for (std::size_t i = 0; i < std::size(cases); ++i) AddDialog("case" + std::to_string(i), cases[i].modules);

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    RunDialog(L"case" + std::to_wstring(i),
              [&](HWND window) { EXPECT_EQ(SeenControls(window), cases[i].seen) << cases[i].modules; });
  }
}

// Enter in a text of several lines is then the dialog's: it presses the default button.
TEST_F(OwnScreenTest, ATextWithoutItsScreenLeavesEnterToTheDialog) {
  AddDialog("main", R"(
    {"type": "Gui::Text::Util::Enumerate", "name": "list", "params": {"width": 100, "height": 40,
      "items": ["a", "b"], "screen": 1}},
    {"type": "Gui::PushButton::Ok", "name": "ok", "params": {"y": 50, "width": 60}})");
  EXPECT_TRUE(RunDialog(L"main", [](HWND window) {
    SetFocus(FindControl(window, L"RICHEDIT50W"));
    PressKey(window, VK_RETURN);
    EXPECT_FALSE(IsOpen(window));
  }));
}

}  // namespace
}  // namespace vasko
