// Push buttons, from layout to window, with and without version 6 of the common controls.
#include <optional>

#include "common/util/unique_handle.h"
#include "tests/support/bmp_file.h"
#include "tests/support/dialog_fixture.h"
#include "tests/support/visual_styles.h"

namespace vasko {
namespace {

class PushButtonTest : public ScreenTest, public testing::WithParamInterface<bool> {
 protected:
  PushButtonTest() {
    if (GetParam()) styles_.emplace();
    host.caps.Load(R"({"sides": {"type": "pickone", "options": ["one", "two", "three"], "value": "two"}})");
  }

  void AddStandardDialog(const std::string& more_restore_params = {}) {
    AddDialog("main", R"(
      {"type": "Gui::ComboBox::Feature", "name": "sides", "params": {"x": 30, "y": 30, "width": 150}},
      {"type": "Gui::PushButton::RestoreDefaults", "name": "restore", "params": {"y": 60, "width": 90)" +
                          more_restore_params + R"(}},
      {"type": "Gui::PushButton::Ok", "name": "ok", "params": {"y": 99, "width": 70, "label": {"text": "No"}}},
      {"type": "Gui::PushButton::Cancel", "name": "cancel", "params": {"x": 80, "y": 99, "width": 70, "height": 30}},
      {"type": "Gui::PushButton::Help", "name": "help", "params": {"x": 160, "y": 99, "width": 70}})");
  }

 private:
  std::optional<VisualStyles> styles_;
};

INSTANTIATE_TEST_SUITE_P(Styles, PushButtonTest, testing::Bool());

LONG TypeOf(HWND button) { return GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK; }

// In device pixels from the middle of the button, whether or not that is mirrored.
COLORREF PixelNearMiddle(HWND button, int dx) {
  RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  RECT client{};
  GetClientRect(button, &client);
  const WindowDc dc(button);
  SetLayout(dc.Get(), 0);
  return GetPixel(dc.Get(), client.right / 2 + dx, client.bottom / 2);
}

TEST_P(PushButtonTest, TheStandardButtonsHaveTheirIdsAndNoLabelOrBalloon) {
  host.wordings.Load(R"({"ok": "Plain", "ok@label": "OK"})");
  AddStandardDialog();
  RunDialog(L"main", [](HWND window) {
    const HWND ok = GetDlgItem(window, IDOK);
    const HWND cancel = GetDlgItem(window, IDCANCEL);
    const HWND restore = FindControlByText(window, L"restore");
    EXPECT_EQ(TextOf(ok), L"OK");
    EXPECT_EQ(TypeOf(ok), BS_DEFPUSHBUTTON);
    EXPECT_EQ(TypeOf(cancel), BS_PUSHBUTTON);
    EXPECT_EQ(PlaceOf(ok, window), LayoutPlace(0, 99, 70, 22));
    EXPECT_EQ(PlaceOf(cancel, window), LayoutPlace(80, 99, 70, 30));
    EXPECT_GE(GetDlgCtrlID(restore), 1000);
    const std::vector<HWND> all = FindControls(window);
    EXPECT_EQ(std::vector(all.end() - 4, all.end()),
              (std::vector{restore, ok, cancel, GetDlgItem(window, IDHELP)}));
  });
}

TEST_P(PushButtonTest, OkKeepsAChoiceAndCancelTakesItBack) {
  AddStandardDialog();
  const struct {
    int button;
    UINT key;
    bool accepted;
  } cases[] = {{IDOK, 0, true}, {0, VK_RETURN, true}, {IDCANCEL, 0, false}, {0, VK_ESCAPE, false}};
  for (const auto& c : cases) {
    host.caps[L"sides"].value = L"two";
    const bool accepted = RunDialog(L"main", [&](HWND window) {
      PressKey(window, VK_DOWN);
      c.button ? Click(GetDlgItem(window, c.button)) : PressKey(window, c.key);
      EXPECT_FALSE(IsOpen(window));
    });
    EXPECT_EQ(accepted, c.accepted) << c.button << ' ' << c.key;
    EXPECT_EQ(HostValue(L"sides"), c.accepted ? L"three" : L"two") << c.button << ' ' << c.key;
  }
}

TEST_P(PushButtonTest, TabFollowsTheLayoutAndEnterPressesTheFocusedButton) {
  AddStandardDialog(R"(, "image_name": "picture")");
  RunDialog(L"main", [&](HWND window) {
    const HWND restore = FindControlByText(window, L"restore");
    const LONG type = TypeOf(restore);
    for (const HWND next : {restore, GetDlgItem(window, IDOK), GetDlgItem(window, IDCANCEL),
                            GetDlgItem(window, IDHELP), FindControl(window, L"ComboBox"), restore}) {
      PressKey(window, VK_TAB);
      EXPECT_EQ(GetFocus(), next);
    }
    PressKey(window, VK_RETURN);
    EXPECT_TRUE(IsOpen(window));
    EXPECT_EQ(HostValue(L"sides"), L"one");
    EXPECT_EQ(TextOf(FindControl(window, L"ComboBox")), L"one");
    PressKey(window, VK_TAB);
    EXPECT_EQ(TypeOf(restore), type);
  });
}

TEST_P(PushButtonTest, APureButtonFollowsItsFeatureAndWritesNothing) {
  AddFile("gui/img/balloon.bmp", BmpFile(kRed));
  host.caps.Load(R"({"free": "a", "locked": {"type": "string", "locked": true},
    "hidden": {"type": "string", "hidden": true}, "manual": {"type": "string", "hidden": true},
    "none": {"type": "string", "hidden": true}})");
  AddDialog("main", R"(
    {"type": "Gui::PushButton::Pure", "name": "unknown", "params": {"x": 30, "width": 90, "actions": ["a", 1]}},
    {"type": "Gui::PushButton::Pure", "name": "free", "params": {"x": 30, "y": 30, "width": 90}},
    {"type": "Gui::PushButton::Pure", "name": "locked", "params": {"x": 30, "y": 60, "width": 90, "height": 28}},
    {"type": "Gui::PushButton::Pure", "name": "hidden", "params": {"x": 30, "y": 90, "width": 90}},
    {"type": "Gui::PushButton::Pure", "name": "none", "params": {"y": 120, "width": 90, "balloon_mode": "none"}},
    {"type": "Gui::PushButton::Pure", "name": "manual",
     "params": {"x": 30, "y": 150, "width": 90, "height": 40, "balloon_mode": "manual"}})");
  RunDialog(L"main", [&](HWND window) {
    // A balloon icon is named like its button, and comes behind it.
    const std::vector<HWND> controls = FindControls(window);
    ASSERT_EQ(controls.size(), 10u);
    std::string looks;
    for (const HWND c : controls) looks += !IsWindowVisible(c) ? '-' : IsWindowEnabled(c) ? 'E' : 'D';
    EXPECT_EQ(looks.substr(0, 9), "EE-DE--EE");
    EXPECT_EQ(PlaceOf(controls[4], window), LayoutPlace(12, 62, 17, 17));
    EXPECT_EQ(PlaceOf(controls[9], window), LayoutPlace(12, 161, 17, 17));

    SendMessageW(window, WM_COMMAND, GetDlgCtrlID(controls[1]), 0);
    EXPECT_EQ(GetFocus(), controls[1]);
    EXPECT_TRUE(host.caps.requests.empty());
  });
}

TEST_P(PushButtonTest, RestoreDefaultsWorksInAFrameOnTheFramesOwnValues) {
  host.caps.Load(R"({"tray": {"type": "pickone", "options": ["upper", "lower"], "default": "upper"}})");
  AddDialog("main", R"(
    {"type": "Gui::ComboBox::Feature", "name": "sides", "params": {"x": 30, "y": 30, "width": 150}},
    {"type": "Gui::Frame", "name": "form", "params": {"x": 30, "y": 60, "width": 200, "height": 80}})");
  AddLayout("form", R"({"type": "Screen::SubScreen", "modules": [
    {"type": "Gui::ComboBox::Feature", "name": "tray", "params": {"x": 10, "y": 20, "width": 120}},
    {"type": "Gui::PushButton::RestoreDefaults", "name": "reset", "params": {"x": 10, "y": 50, "width": 60}}]})");
  host.caps[L"tray"].value = L"lower";
  RunDialog(L"main", [&](HWND window) {
    const HWND reset = FindControlByText(window, L"reset");
    ASSERT_TRUE(reset);
    Click(reset);
    EXPECT_EQ(HostValue(L"tray"), L"upper");
    EXPECT_EQ(HostValue(L"sides"), L"two");
  });
}

TEST_P(PushButtonTest, AnImageButtonShowsItsImageCentredAndNeverMirrored) {
  host.caps.Load(
      R"({"off": {"type": "string", "disabled": true}, "plain_off": {"type": "string", "disabled": true}})");
  AddFile("gui/img/both.bmp", BmpFile(kRed));
  AddFile("gui/img/both_reverse.bmp", BmpFile(kBlue));
  AddFile("gui/img/both_disabled.bmp", BmpFile(kGreen));
  AddFile("gui/img/single.bmp", BmpFile(kBlue));
  AddFile("gui/img/cut.bmp", BmpFile(kRed).substr(0, 200));
  AddDialog("main", R"(
    {"type": "Gui::PushButton::Pure", "name": "on", "params": {"width": 61, "height": 40, "image_name": "both"}},
    {"type": "Gui::PushButton::Pure", "name": "off", "params": {"y": 50, "width": 60, "image_name": "both"}},
    {"type": "Gui::PushButton::Pure", "name": "plain_off", "params": {"y": 80, "width": 60, "image_name": "single.bmp"}},
    {"type": "Gui::PushButton::Pure", "name": "cut", "params": {"y": 110, "width": 60, "image_name": "cut"}})");
  for (const bool mirrored : {false, true}) {
    right_to_left = mirrored;
    RunDialog(L"main", [&](HWND window) {
      const HWND on = FindControlByText(window, L"on");
      EXPECT_EQ(TypeOf(on) == BS_OWNERDRAW, !GetParam());
      EXPECT_EQ(PixelNearMiddle(on, 6), kRed);
      EXPECT_NE(PixelNearMiddle(on, 10), kRed);
      EXPECT_EQ(PixelNearMiddle(on, -4), PixelNearMiddle(on, -12)) << "The left half is transparent";
      EXPECT_EQ(PixelNearMiddle(FindControlByText(window, L"off"), 4), kGreen);
      EXPECT_EQ(PixelNearMiddle(FindControlByText(window, L"plain_off"), 4), kBlue);
      EXPECT_NE(PixelNearMiddle(FindControlByText(window, L"cut"), 4), kRed);
    });
  }
}

}  // namespace
}  // namespace vasko
