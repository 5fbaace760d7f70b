// One dialog with every type of element, used by keyboard alone.
#include <optional>
#include <tuple>

#include "tests/support/bmp_file.h"
#include "tests/support/dialog_fixture.h"
#include "tests/support/visual_styles.h"

namespace vasko {
namespace {

using Texts = std::vector<std::wstring>;

constexpr char kElements[] = R"(
  {"type": "Gui::Image", "name": "logo", "params": {"x": 10, "y": 8, "width": 16, "height": 16}},
  {"type": "Gui::StaticText", "name": "heading", "params": {"x": 32, "y": 9, "width": 300, "height": 14}},
  {"type": "Gui::Line", "name": "line", "params": {"x": 10, "y": 30, "length": 480}},
  {"type": "Gui::GroupBox", "name": "group", "params": {"x": 10, "y": 38, "width": 230, "height": 200}, "modules": [
    {"type": "Gui::ComboBox::Feature", "name": "job", "params": {"x": 60, "y": 72, "width": 170,
      "icon": {"x": 18, "y": 74, "width": 16, "height": 16}}},
    {"type": "Gui::EditBox::Feature", "name": "user", "params": {"x": 60, "y": 114, "width": 170}},
    {"type": "Gui::EditBox::Confirm::Feature", "name": "pin", "params": {"x": 60, "y": 156, "width": 170, "mask": true}}]},
  {"type": "Control::DisplaySwitch", "name": "switch", "params": {"target": "job", "members": {"hold": "module::days"}}},
  {"type": "Gui::SpinBox::Feature", "name": "days", "params": {"x": 280, "y": 52, "width": 80}},
  {"type": "Gui::SpinBox::Feature", "name": "margin", "params": {"x": 390, "y": 52, "width": 80}},
  {"type": "Gui::EditBox::Feature", "name": "owner", "params": {"x": 280, "y": 94, "width": 190}},
  {"type": "Gui::Frame", "name": "details", "params": {"x": 260, "y": 138, "width": 230, "height": 150}},
  {"type": "Gui::Text::Util::Enumerate", "name": "rich", "params": {"x": 10, "y": 246, "width": 230, "height": 42,
    "items": ["First line", "Second line"], "h_scroll": false}},
  {"type": "Gui::PushButton::Pure", "name": "more", "params": {"x": 10, "y": 300, "width": 40, "height": 26, "image_name": "logo"}},
  {"type": "Gui::PushButton::RestoreDefaults", "name": "reset", "params": {"x": 60, "y": 302, "width": 100}},
  {"type": "Gui::PushButton::Ok", "name": "ok", "params": {"x": 250, "y": 302, "width": 75}},
  {"type": "Gui::PushButton::Cancel", "name": "cancel", "params": {"x": 332, "y": 302, "width": 75}},
  {"type": "Gui::PushButton::Help", "name": "help", "params": {"x": 415, "y": 302, "width": 75}})";

constexpr char kDetails[] = R"({"type": "Screen::SubScreen", "modules": [
  {"type": "Gui::ComboBox::Feature", "name": "sides", "params": {"x": 22, "y": 18, "width": 170}},
  {"type": "Gui::EditBox::Feature", "name": "note", "params": {"x": 22, "y": 60, "width": 170, "height": 36}},
  {"type": "Gui::Text::Util::Enumerate", "name": "plain", "params": {"x": 22, "y": 102, "width": 170, "height": 36,
    "items": ["Only line"], "h_scroll": false, "control_style": "editbox"}}]})";

// The tab stops in order, with the window just before each, or with its own text where it has no label.
constexpr struct {
  const wchar_t *name, *label, *caption;
} kStops[] = {{L"job", L"Job type:", nullptr},
              {L"user", L"User ID:", nullptr},
              {L"pin", L"PIN:", nullptr},
              {L"pin_confirmation", L"PIN again:", nullptr},
              {L"margin", L"Margin:", nullptr},
              {L"owner", nullptr, L"Owner Why?"},
              {L"sides", L"Sides:", nullptr},
              {L"note", L"Note:", nullptr},
              {L"plain", nullptr, L"Only line\r\n"},
              {L"rich", nullptr, L"First line\r\nSecond line\r\n"},
              {L"more", nullptr, L"More"},
              {L"reset", nullptr, L"Defaults"},
              {L"ok", nullptr, L"OK"},
              {L"cancel", nullptr, L"Cancel"},
              {L"help", nullptr, L"Help"}};

// With and without version 6 of the common controls, in both directions.
class EveryElementTest : public ScreenTest, public testing::WithParamInterface<std::tuple<bool, bool>> {
 protected:
  EveryElementTest() {
    if (std::get<0>(GetParam())) styles_.emplace();
    right_to_left = std::get<1>(GetParam());
    host.caps.Load(R"({
      "job": {"type": "pickone", "options": ["print", "hold"]},
      "user": {"type": "string", "min": 2, "max": 8, "required": true, "value": "ann"},
      "pin": {"type": "string", "min": 4, "max": 8, "class": "numeric"},
      "days": {"type": "range", "min": 1, "max": 99, "default": "7"},
      "margin": {"type": "range", "min": -50, "max": 50, "decimals": 1, "default": "-25"},
      "owner": {"type": "string", "value": "Accounts", "locked": true},
      "sides": {"type": "pickone", "options": ["one", "two"]},
      "note": {"type": "string", "max": 40}})");
    host.wordings.Load(R"({
      "main": "Print", "heading": "Settings of this job", "group": "Identity", "job": "Job type:",
      "print": "Normal print", "hold": "Hold print", "user": "User ID:", "pin": "PIN:",
      "pin_confirmation": "PIN again:", "days": "Days:", "margin": "Margin:", "owner": "Owner:",
      "tip_balloon": "Why?", "details": "Details", "sides": "Sides:", "one": "One side", "two": "Two sides",
      "note": "Note:", "more": "More", "reset": "Defaults", "ok": "OK", "cancel": "Cancel", "help": "Help"})");
    for (const std::string image : {"logo", "balloon", "job_print", "sides_one", "sides_two"}) {
      AddFile("gui/img/" + image + ".bmp", BmpFile(kBlue));
    }
    AddDialog("main", kElements, R"("width": 500, "height": 336)");
    AddLayout("details", kDetails);
  }

  // The component that has the focus, in the dialog or in its frame.
  std::wstring Focused() const {
    const HWND control = ControlOf(GetFocus());
    return static_cast<Screen*>(ScreenIF::FromWindow(GetParent(control)))->GetComponentNameAt(control);
  }

  // A list has the focus in a window inside its own.
  static HWND ControlOf(HWND focus) {
    return ScreenIF::FromWindow(GetParent(focus)) ? focus : GetParent(focus);
  }

  void TabTo(HWND window, const std::wstring& name) const {
    for (std::size_t i = 0; i <= std::size(kStops) && Focused() != name; ++i) PressKey(window, VK_TAB);
    ASSERT_EQ(Focused(), name);
  }

 private:
  std::optional<VisualStyles> styles_;
};

INSTANTIATE_TEST_SUITE_P(Styles, EveryElementTest, testing::Combine(testing::Bool(), testing::Bool()));

TEST_P(EveryElementTest, TabFollowsTheLayoutAndEachLabelStandsBeforeItsControl) {
  RunDialog(L"main", [&](HWND window) {
    for (const auto& stop : kStops) {
      ASSERT_EQ(Focused(), stop.name);
      const HWND control = ControlOf(GetFocus());
      EXPECT_EQ(TextOf(stop.label ? GetWindow(control, GW_HWNDPREV) : control),
                stop.label ? stop.label : stop.caption);
      PressKey(window, VK_TAB);
    }
    for (auto stop = std::rbegin(kStops); stop != std::rend(kStops); ++stop) {
      PressKey(window, VK_TAB, true);
      ASSERT_EQ(Focused(), stop->name);
    }
  });
}

TEST_P(EveryElementTest, EnterKeepsWhatWasTypedAndEscapeDropsIt) {
  const auto values = [&] {
    Texts texts;
    for (const wchar_t* name : {L"job", L"user", L"pin", L"days", L"margin", L"sides", L"note"}) {
      texts.push_back(HostValue(name));
    }
    return texts;
  };
  const Texts before = values();
  for (const UINT key : {VK_ESCAPE, VK_RETURN}) {
    const bool accepted = RunDialog(L"main", [&](HWND window) {
      const auto type_in = [&](const wchar_t* name, const wchar_t* text) {
        TabTo(window, name);
        TypeText(GetFocus(), text);
      };
      PressKey(window, VK_DOWN);
      type_in(L"user", L"bob");
      type_in(L"pin", L"4711");
      type_in(L"pin_confirmation", L"4711");
      TabTo(window, L"days");
      PressKey(window, VK_UP);
      TabTo(window, L"sides");
      PressKey(window, VK_DOWN);
      type_in(L"note", L"urgent");
      // Not yet a complete number when the key is pressed.
      type_in(L"margin", L"3");
      PressKey(window, key);
      EXPECT_FALSE(IsOpen(window));
    });
    EXPECT_EQ(accepted, key == VK_RETURN);
    EXPECT_EQ(values(),
              accepted ? (Texts{L"hold", L"bob", L"4711", L"8", L"30", L"two", L"urgent"}) : before);
  }
}

TEST_P(EveryElementTest, EnterOnABadDialogWarnsOnceFromAnywhere) {
  host.caps[L"user"].value = L"a";
  // A fast clock, or a second warning would be held back for coming too soon.
  DWORD now = 0;
  const SwappedImport<decltype(GetTickCount)> clock("GetTickCount", [&] { return now += 1000; });
  RunDialog(L"main", [&](HWND window) {
    for (const wchar_t* name : {L"job", L"pin", L"margin", L"sides", L"plain", L"rich", L"ok"}) {
      SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
      TabTo(window, name);
      boxes.shown.clear();
      PressKey(window, VK_RETURN);
      EXPECT_EQ(boxes.shown.size(), 1u);
      EXPECT_EQ(Focused(), L"user");
    }
  });
}

TEST_P(EveryElementTest, EscapeCancelsFromABalloonAndFromTextsOfSeveralLines) {
  for (const wchar_t* name : {L"owner", L"note", L"plain", L"rich"}) {
    EXPECT_FALSE(RunDialog(L"main", [&](HWND window) {
      TabTo(window, name);
      PressKey(window, VK_ESCAPE);
      EXPECT_FALSE(IsOpen(window)) << name;
    }));
  }
}

TEST_P(EveryElementTest, NumbersReadFromTheLeftAndClosedListsShowTheirWholeImage) {
  RunDialog(L"main", [&](HWND window) {
    EXPECT_FALSE(GetWindowLongW(FindControlByText(window, L"-2.5"), GWL_EXSTYLE) &
                 (WS_EX_LAYOUTRTL | WS_EX_RTLREADING));
    RECT list{};
    GetWindowRect(FindControlByText(window, L"One side"), &list);
    const WindowDc display(nullptr);
    int image_width = 0;
    for (int x = list.left; x < list.right; ++x) {
      image_width += GetPixel(display.Get(), x, (list.top + list.bottom) / 2) == kBlue;
    }
    EXPECT_EQ(image_width, 8);
  });
}

}  // namespace
}  // namespace vasko
