// Frames and their sub-screens in real dialogs.
#include "screen/sub_screen.h"

#include <algorithm>
#include <optional>

#include "gui/dialog_units.h"
#include "screen/builders/component_factories.h"
#include "screen/builders/element_frame.h"
#include "screen/sub_screen_coordinators.h"
#include "tests/support/bmp_file.h"
#include "tests/support/dialog_fixture.h"
#include "tests/support/visual_styles.h"

namespace vasko {
namespace {

using Place = std::vector<int>;

// A list of modules without the enclosing brackets, so that a test can add more after a comma. The
// slash in "my/form" turns into an underscore when the layout is looked up, which is why the tests
// add it as "my_form".
constexpr char kFrame[] = R"(
  {"type": "Gui::Frame", "name": "frame", "params": {"x": 20, "y": 40, "width": 300, "height": 150, "subscreen_name": "my/form"}},
  {"type": "Gui::PushButton::Ok", "name": "ok", "params": {"x": 20, "y": 260, "width": 80}})";

// The form reaches down past 600 units while the frame shows 150, so "pin" and "sides" start out
// of sight and Tab has to scroll to them.
constexpr char kTallForm[] = R"(
  {"type": "Gui::EditBox::Feature", "name": "first", "params": {"x": 10, "y": 20, "width": 120}},
  {"type": "Gui::EditBox::Feature", "name": "pin", "params": {"x": 10, "y": 200, "width": 120}},
  {"type": "Gui::ComboBox::Feature", "name": "sides", "params": {"x": 10, "y": 400, "width": 120}},
  {"type": "Gui::StaticText", "name": "end", "params": {"x": 10, "y": 600, "width": 120}})";

// The windows of the first frame in a dialog.
struct FrameWindows {
  // The frame's windows have no identifiers to go by, so they are told apart by style: the edge is
  // the first static with a black frame, the outer window the first one marked as a control
  // parent. A dialog with several frames therefore yields the first match of each kind.
  explicit FrameWindows(HWND dialog) : bar(FindControl(dialog, L"ScrollBar")) {
    for (const HWND window : FindControls(dialog, L"Static")) {
      if (!edge && (GetWindowLongW(window, GWL_STYLE) & SS_TYPEMASK) == SS_BLACKFRAME) edge = window;
      if (!outer && (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)) outer = window;
    }
    // The outer window is the fixed opening and its child the full content, which moves up beneath
    // it. This must follow the loop, which finds the outer window.
    inner = GetWindow(outer, GW_CHILD);
  }

  // How far the content has moved up. The bar must agree.
  int Scrolled() const {
    // Scrolling gives the content a negative top within the opening: at -25 it has moved up by 25,
    // and the bar's position has to say 25 too.
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), -PlaceOf(inner, outer)[1]);
    return -PlaceOf(inner, outer)[1];
  }
  void Scroll(WORD code) const {
    // This is the message a scroll bar control sends to its parent, with its own handle in the
    // last parameter so that the parent knows which bar is meant.
    SendMessageW(GetParent(bar), WM_VSCROLL, code, reinterpret_cast<LPARAM>(bar));
  }
  // Of the content, the bar and the edge.
  int VisibleParts() const { return IsWindowVisible(inner) + IsWindowVisible(bar) + IsWindowVisible(edge); }

  HWND bar;
  HWND edge = nullptr;
  HWND outer = nullptr;
  HWND inner;
};

// The message goes to the focus, wherever the pointer is.
void TurnWheel(HWND focus, HWND under_pointer, int notches) {
  RECT rect;
  GetWindowRect(under_pointer, &rect);
  // The wheel distance is signed and in the high word: -1 notch is a turn towards the user and
  // moves the content down. The position is in screen coordinates, hence the window rectangle.
  SendMessageW(focus, WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA),
               MAKELPARAM(rect.left + 2, rect.top + 2));
}

COLORREF PixelOf(HWND window, int x, int y) { return GetPixel(WindowDc(window).Get(), x, y); }

class FrameTest : public ScreenTest {
 protected:
  FrameTest() {
    // The default and the value of "pin" differ so that restoring the defaults (0000) can be told
    // from cancelling (1234). Its minimum of four characters lets a test type an entry that is too
    // short.
    host.caps.Load(R"({
      "first": {"type": "string", "min": 0, "max": 8, "value": "old"},
      "pin": {"type": "string", "min": 4, "max": 8, "required": true, "default": "0000", "value": "1234"},
      "sides": {"type": "pickone", "options": ["one", "two"]},
      "page": {"type": "pickone", "options": ["frame", "other"]}})");
  }

  // Both modules and params are the inside of a JSON list or object, without the brackets, and
  // either may be empty.
  void AddSubScreen(const std::string& name, const std::string& modules, const std::string& params = {}) {
    AddLayout(name, R"({"type": "Screen::SubScreen", "params": {)" + params + R"(}, "modules": [)" + modules +
                        "]}");
  }
  void AddFramedForm() {
    AddDialog("main", kFrame);
    AddSubScreen("my_form", kTallForm);
  }
};

// With and without version 6 of the controls, in both directions.
class FrameLooksTest : public FrameTest, public testing::WithParamInterface<std::tuple<bool, bool>> {
 protected:
  // The first parameter switches the visual styles on, the second mirrors the layout. Both must be
  // settled before a test creates its dialog.
  FrameLooksTest() {
    if (std::get<0>(GetParam())) styles_.emplace();
    right_to_left = std::get<1>(GetParam());
  }

 private:
  // Being a member, it keeps the styles on for the whole test; it stays empty in the runs without
  // them.
  std::optional<VisualStyles> styles_;
};
INSTANTIATE_TEST_SUITE_P(Styles, FrameLooksTest, testing::Combine(testing::Bool(), testing::Bool()));

TEST_P(FrameLooksTest, TheContentFillsTheFrameAndScrollsByBarWheelAndTab) {
  AddFramedForm();
  RunDialog(L"main", [&](HWND window) {
    const FrameWindows frame(window);
    const Place area = LayoutPlace(20, 40, 300, 150);
    const Place field = LayoutPlace(10, 20, 120, 22);
    // The two pixels are the left and right lines of the edge, and 17 units go to the scroll bar.
    const int width = area[2] - 2 - DialogUnits::ToPixelsX(17);
    // The lowest control starts at 600 units and is 22 high; ten pixels of margin follow it.
    const int height = DialogUnits::ToPixelsY(600) + DialogUnits::ToPixelsY(22) + 10;
    const HWND first = FindControl(frame.inner, L"Edit", 0);
    const HWND pin = FindControl(frame.inner, L"Edit", 1);
    const HWND ok = GetDlgItem(window, IDOK);
    // The edge lies around the area, one unit above and one below: 39 and 152 instead of 40 and
    // 150.
    EXPECT_EQ(PlaceOf(frame.edge, window), LayoutPlace(20, 39, 300, 152));
    // The bar sits inside the right line of the edge: 20 + 300 - 17 - 1 = 302.
    EXPECT_EQ(PlaceOf(frame.bar, window), LayoutPlace(302, 40, 17, 150));
    EXPECT_EQ(PlaceOf(frame.outer, window), (Place{area[0] + 1, area[1], width, area[3]}));
    EXPECT_EQ(PlaceOf(frame.inner, window), (Place{area[0] + 1, area[1], width, height}));
    EXPECT_EQ(PlaceOf(first, window),
              (Place{area[0] + 1 + field[0], area[1] + field[1], field[2], field[3]}));

    // The furthest position is the part of the content that does not fit, plus one pixel.
    const int bottom = height - area[3] + 1;
    // The requests follow on from each other. A line and a page both move by 25, so the second
    // request reaches 50, while going further at either end leaves the position where it is.
    const struct {
      WORD code;
      int scrolled;
    } requests[] = {{SB_LINEDOWN, 25},     {SB_PAGEDOWN, 50},        {SB_LINEUP, 25}, {SB_BOTTOM, bottom},
                    {SB_PAGEDOWN, bottom}, {SB_PAGEUP, bottom - 25}, {SB_TOP, 0},     {SB_LINEUP, 0}};
    for (const auto& request : requests) {
      frame.Scroll(request.code);
      EXPECT_EQ(frame.Scrolled(), request.scrolled) << request.code;
    }

    // What counts is the window under the pointer. The turns over the content and over the bar
    // scroll 25 each; the one over the OK button scrolls nothing, which leaves 50.
    TurnWheel(FindControlByText(window, L"end"), frame.outer, -1);
    TurnWheel(ok, frame.bar, -1);
    TurnWheel(ok, ok, -1);
    EXPECT_EQ(frame.Scrolled(), 50);
    TurnWheel(ok, frame.outer, 1);
    EXPECT_EQ(frame.Scrolled(), 25);

    SetFocus(first);
    PressKey(window, VK_TAB);
    EXPECT_EQ(GetFocus(), pin);
    // A field reached by Tab that was out of sight is brought to 25 pixels below the top of the
    // opening, not merely to its lower rim.
    EXPECT_EQ(frame.Scrolled(), DialogUnits::ToPixelsY(200) - 25);
    PressKey(window, VK_TAB);
    EXPECT_EQ(frame.Scrolled(), DialogUnits::ToPixelsY(400) - 25);
    PressKey(window, VK_TAB);
    EXPECT_EQ(GetFocus(), ok);
    // Tab runs through the frame's fields and the dialog's own button as one ring. Coming round to
    // the first field takes the content back to the top.
    PressKey(window, VK_TAB);
    EXPECT_EQ(GetFocus(), first);
    EXPECT_EQ(frame.Scrolled(), 0);
    // One step from where Tab left it, and none from where the wheel did.
    frame.Scroll(SB_LINEDOWN);
    EXPECT_EQ(frame.Scrolled(), 25);
  });
}

TEST_P(FrameLooksTest, TypingIsValidatedCommittedOnOkAndPutBackOnCancel) {
  AddFramedForm();
  // The two controls differ in when they commit: the combo box passes "two" to the host at once,
  // while the typed pin stays in its field.
  const auto fill_in = [&](HWND window, const wchar_t* pin) {
    RetypeText(FindControl(FrameWindows(window).inner, L"Edit", 1), pin);
    SetFocus(FindControl(window, L"ComboBox"));
    PressKey(window, VK_DOWN);
    EXPECT_EQ(HostValue(L"sides"), L"two");
  };
  EXPECT_FALSE(RunDialog(L"main", [&](HWND window) {
    fill_in(window, L"9999");
    PressKey(window, VK_ESCAPE);
  }));
  // "sides" had already reached the host as "two", so Cancel has to put the old value back and not
  // just drop what was typed.
  EXPECT_EQ(HostValue(L"pin"), L"1234");
  EXPECT_EQ(HostValue(L"sides"), L"one");

  EXPECT_TRUE(RunDialog(L"main", [&](HWND window) {
    const FrameWindows frame(window);
    const HWND pin = FindControl(frame.inner, L"Edit", 1);
    // The controls' own memory: a dialog's answers to the edit's notifications go to the dialog alone.
    const auto memory = [&] {
      // Offset 0 is where a dialog keeps its message result. In windows that are not dialogs the
      // same offset belongs to the control, so an answer written there would overwrite its data.
      return Place{int(GetWindowLongPtrW(frame.inner, 0)), int(GetWindowLongPtrW(frame.outer, 0))};
    };
    const Place before = memory();
    EXPECT_EQ(TextOf(pin), L"1234");
    // Two characters are fewer than the four required, so OK must show one warning, keep the
    // dialog open and lead the user back to the field.
    fill_in(window, L"56");
    Click(GetDlgItem(window, IDOK));
    // An assertion and not an expectation, because the next line reads the first box.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, L"warning_invalid_pin\n");
    EXPECT_EQ(GetFocus(), pin);
    RetypeText(pin, L"5678");
    // The corrected entry is still just text; the host keeps 1234 until Enter triggers OK.
    EXPECT_EQ(HostValue(L"pin"), L"1234");
    EXPECT_EQ(memory(), before);
    PressKey(window, VK_RETURN);
  }));
  EXPECT_EQ(HostValue(L"pin"), L"5678");
  EXPECT_EQ(HostValue(L"sides"), L"two");
}

TEST_P(FrameLooksTest, ShortContentHasNoBarAndItsImageButtonIsDrawn) {
  AddFile("gui/img/red.bmp", BmpFile(kRed));
  AddDialog("main", kFrame);
  AddSubScreen("my_form", R"(
    {"type": "Gui::PushButton::Pure", "name": "b", "params": {"x": 10, "y": 10, "width": 60, "image_name": "red"}})");
  RunDialog(L"main", [&](HWND window) {
    const FrameWindows frame(window);
    const HWND button = FindControl(frame.inner, L"Button");
    const Place place = PlaceOf(button, window);
    // The spot is a little right of the middle of the button, in the area its red image covers.
    EXPECT_EQ(PixelOf(button, place[2] / 2 + 4, place[3] / 2), kRed);
    EXPECT_FALSE(IsWindowVisible(frame.bar));
    // Without a bar the 17 units go to the content, and just the two pixels of the edge are taken
    // off.
    EXPECT_EQ(PlaceOf(frame.inner, window)[2], DialogUnits::ToPixelsX(300) - 2);
    // Content that fits is stretched to the size of the opening, so there is nothing left to
    // scroll.
    EXPECT_EQ(PlaceOf(frame.inner, window), PlaceOf(frame.outer, window));
  });
}

TEST_P(FrameLooksTest, TheContentFollowsADragOfTheThumb) {
  AddFramedForm();
  RunDialog(L"main", [&](HWND window) {
    const FrameWindows frame(window);
    const Place bar = PlaceOf(frame.bar, window);
    const auto drag = [&](int from, int to) {
      // The bar reads the rest of the drag in a loop of its own.
      PostMessageW(frame.bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(bar[2] / 2, from));
      PostMessageW(frame.bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(bar[2] / 2, to));
      PostMessageW(frame.bar, WM_LBUTTONUP, 0, MAKELPARAM(bar[2] / 2, to));
      PumpMessages(window);
      return frame.Scrolled();
    };
    // The same limit as for the scroll requests, taken here from the windows themselves: content
    // height less opening height, plus one.
    const int bottom = PlaceOf(frame.inner, window)[3] - PlaceOf(frame.outer, window)[3] + 1;
    // The drag starts twelve pixels below the upper arrow, on the thumb at its top position. The
    // middle of the bar is only roughly half the way, because the thumb has a height of its own,
    // hence the tolerance of an eighth.
    EXPECT_NEAR(drag(GetSystemMetrics(SM_CYVSCROLL) + 12, bar[3] / 2), bottom / 2, bottom / 8);
    // The second drag takes the thumb up where the first let go. Pulled to the last pixel of the
    // bar, it must stop exactly at the limit.
    EXPECT_EQ(drag(bar[3] / 2, bar[3] - 1), bottom);
  });
}

TEST_P(FrameLooksTest, ABalloonInTheContentOpensOverTheHost) {
  // Choosing "two" for "sides" disables "note", and that is what makes the balloon beside it
  // appear.
  host.caps.Load(R"({"note": {"type": "string", "max": 8, "disabled_when": [[["sides", "==", "two"]]]}})");
  host.wordings.Load(R"({"note": "Note", "tip_balloon": "help"})");
  AddFile("gui/img/balloon.bmp", BmpFile(kRed));
  AddDialog("dialog_balloon", "");
  AddDialog("main", kFrame + std::string(R"(,
    {"type": "Gui::ComboBox::Feature", "name": "sides", "params": {"x": 20, "y": 220, "width": 120}})"));
  // At 300 units the field lies below the visible 150, so the test has to scroll before it can
  // look at the balloon.
  AddSubScreen("my_form", R"(
    {"type": "Gui::EditBox::Feature", "name": "note", "params": {"x": 30, "y": 300, "width": 120}})");
  RunDialog(L"main", [&](HWND window) {
    const HWND balloon = FindControl(FrameWindows(window).inner, L"Button");
    EXPECT_FALSE(IsWindowVisible(balloon));
    SetFocus(FindControl(window, L"ComboBox"));
    PressKey(window, VK_DOWN);
    FrameWindows(window).Scroll(SB_BOTTOM);
    PumpMessages(window);
    // In a mirrored layout the image sits differently within the button, so another column is
    // sampled.
    EXPECT_EQ(PixelOf(balloon, right_to_left ? 4 : 12, 5), kRed);
    // The balloon is a child of the content, but the dialog it opens must belong to the host.
    // Otherwise the host would not be the window held back while the reasons are shown.
    WithModalDialog([&] { Click(balloon); },
                    [&](HWND reasons) { EXPECT_EQ(GetWindow(reasons, GW_OWNER), window); });
    // The modal dialog disables its owner while it is open, so the host must be usable again
    // afterwards.
    EXPECT_TRUE(IsOpen(window) && IsWindowEnabled(window));
  });
}

TEST_P(FrameLooksTest, AClickReachesOnlyTheIconOfTheWindowThatWasClicked) {
  // Both elements place their icon at the same spot, one in the dialog and one in the content. The
  // click at 15, 15 lies within 5 to 35 in either window, so the window alone decides.
  const auto list = [](const std::string& name) {
    return R"({"type": "Gui::ComboBox::Feature", "name": ")" + name +
           R"(", "params": {"x": 60, "width": 90, "icon": {"x": 5, "y": 5, "width": 30, "height": 30}}})";
  };
  AddDialog("main", list("page") + "," + kFrame);
  AddSubScreen("my_form", list("sides"));
  RunDialog(L"main", [&](HWND window) {
    const auto click = [&](HWND parent) {
      SendMessageW(parent, WM_LBUTTONUP, 0, MAKELPARAM(15, 15));
      // Returning both values shows what changed as well as what did not: the first click moves
      // "page" alone, the second "sides" alone.
      return HostValue(L"page") + L' ' + HostValue(L"sides");
    };
    EXPECT_EQ(click(window), L"other one");
    EXPECT_EQ(click(FrameWindows(window).inner), L"other two");
  });
}

TEST_F(FrameTest, HasNoDialogButtonsButCanEndItsHost) {
  AddDialog("main", kFrame);
  AddSubScreen("my_form", R"({"type": "Gui::PushButton::Ok", "name": "a", "params": {"width": 50}},
                             {"type": "Gui::PushButton::Cancel", "name": "b", "params": {"width": 50}},
                             {"type": "Gui::PushButton::Help", "name": "c", "params": {"width": 50}})");
  for (const bool ok : {true, false}) {
    const bool accepted = RunDialog(L"main", [&](HWND window) {
      const HWND inner = FrameWindows(window).inner;
      // None of the three buttons is created, since they act on a dialog and the content is not
      // one.
      EXPECT_EQ(FindControls(inner).size(), 0u);
      auto* screen = static_cast<Screen*>(ScreenIF::FromWindow(inner));
      // Ending the sub-screen ends the dialog around it: OnOk makes RunDialog return true, Close
      // makes it return false. The cast to void gives both branches the same type.
      ok ? void(screen->OnOk()) : screen->Close();
      EXPECT_FALSE(IsOpen(window));
    });
    EXPECT_EQ(accepted, ok);
  }
}

// A list without a window. It records keys only, and a test plays the user by setting the selected
// key itself.
struct ListView : PickOneView {
  void ClearItems() override { items.clear(); }
  void AddItem(const std::wstring& key, const std::wstring&, bool) override { items.push_back(key); }
  void AddWordingItem(const std::wstring& key, bool) override { items.push_back(key); }
  void SelectItem(const std::wstring& key) override { selected = key; }
  std::wstring GetSelectedKey() const override { return selected; }
  void SelectNextItem() override {}

  std::vector<std::wstring> items;
  std::wstring selected;
};

// A frame with every option and two layouts to choose from, which no element type offers.
class PagesBuilder : public ElementBuilder {
 public:
  // The test reaches the built objects through these. They are weak so that they do not keep the
  // objects alive beyond their dialog.
  static inline std::weak_ptr<ListView> view;
  static inline std::weak_ptr<SubScreenCoordinator> coordinator;

 private:
  ProductPtr BuildElement(const Element& element) override {
    const auto screen = std::make_shared<Screen::SubScreen>(
        element.context.MakeScreenParams(), ComponentGeometry{20, 40, 300, 180}, element.screen,
        element.site.id_pool,
        SubScreenOption::FrameEdge | SubScreenOption::TitleBar | SubScreenOption::RestoreDefaultsButton);
    // The sub-screen is attached to its parent before the coordinator receives it.
    element.screen->AttachSubScreen(screen);
    const HWND host = element.site.parent_window;
    // Keep has to hold the object: this member is weak, and without another owner the coordinator
    // would be gone at the end of the statement.
    coordinator = Keep(SubScreenCoordinator::Create(element.name, element.model, host, screen,
                                                    {L"my/form", L"note"}, L"unknown"));
    view = Keep(std::make_shared<ListView>());
    coordinator.lock()->SetView(view.lock());
    return SubScreenMsgInterceptor::Create(element.name, host, screen);
  }
};

TEST_P(FrameLooksTest, TheTitleBarHasItsGradientAndItsButtonRestoresTheDefaults) {
  host.wordings.Load(R"({"my_form": "My form", "restoredefaults": "Defaults"})");
  AddDialog("main", R"({"type": "Gui::Pages", "name": "pages"})");
  AddSubScreen("my_form", kTallForm);
  // Two bands: a single colour fills the upper half evenly with red, a pair makes the lower half
  // run from green to blue.
  AddFile("gui/config/titlebarcolor.json", R"({"bar": [[[255, 0, 0]], [[0, 255, 0], [0, 0, 255]]]})");
  // The type must be registered before the dialog is built from its layout.
  Repository().RegisterFactory(L"Gui::Pages", MakeBuilder<PagesBuilder>);
  RunDialog(L"main", [&](HWND window) {
    const FrameWindows frame(window);
    // The element is 180 high and its title bar takes 30 of it. The area below starts at 70 and is
    // 150 high, and the edge again adds one unit above and below.
    EXPECT_EQ(PlaceOf(frame.edge, window), LayoutPlace(20, 69, 300, 152));
    const Place bar = LayoutPlace(20, 40, 300, 30);
    const auto color = [&](int x, int y) { return PixelOf(window, bar[0] + x, bar[1] + y); };
    EXPECT_EQ(color(1, 0), kRed);
    EXPECT_EQ(color(bar[2] - 1, bar[3] / 2 - 1), kRed);
    // Just past the right end the red must stop, so the bar does not run over the dialog.
    EXPECT_NE(color(bar[2] + 1, 0), kRed);
    EXPECT_GT(GetGValue(color(2, bar[3] / 2 + 1)), 200);
    EXPECT_GT(GetBValue(color(2, bar[3] - 2)), 200);

    const HWND button = FindControlByText(window, L"Defaults");
    // In the bar of 30 the button is 22 high, with 4 left above and below, and it ends at 309, 11
    // short of the right end at 320.
    EXPECT_EQ(PlaceOf(button, window), LayoutPlace(171, 44, 138, 22));
    // The button comes directly before the content in the window order, and dialogs take their Tab
    // order from that.
    EXPECT_EQ(GetWindow(button, GW_HWNDNEXT), frame.outer);
    EXPECT_EQ(static_cast<Screen*>(ScreenIF::FromWindow(frame.inner))->GetComponentNameAt(button),
              L"restoredefaults");
    Click(button);
    // The text is the default 0000 and not 1234, the value the dialog was opened with.
    EXPECT_EQ(TextOf(FindControl(frame.inner, L"Edit", 1)), L"0000");

    dialog->Root()->Conceal();
    PumpMessages(window);
    EXPECT_FALSE(IsWindowVisible(button));
    // The bar is painted on the dialog and is no window of its own, so a pixel has to show that it
    // went away with the button.
    EXPECT_NE(color(1, 0), kRed);
  });
}

TEST_F(FrameTest, AnotherLayoutComesOnlyAfterValidInput) {
  AddDialog("main", R"({"type": "Gui::PushButton::Ok", "name": "ok"}, {"type": "Gui::Pages", "name": "pages"},
                       {"type": "Gui::PushButton::Help", "name": "help"})");
  AddSubScreen("my_form", kTallForm);
  AddSubScreen("note", R"({"type": "Gui::StaticText", "name": "hello", "params": {"width": 50}})");
  Repository().RegisterFactory(L"Gui::Pages", MakeBuilder<PagesBuilder>);
  const HWND window = OpenModeless(L"main");
  const FrameWindows frame(window);
  const auto view = PagesBuilder::view.lock();
  // Acts like a user picking an item and returns what is selected once the messages have run. A
  // refusal shows as the old item, because the coordinator puts the selection back.
  const auto choose = [&](const wchar_t* item) {
    view->selected = item;
    PagesBuilder::coordinator.lock()->OnGuiChanged();
    PumpMessages(window);
    return view->selected;
  };
  EXPECT_EQ(view->items, (std::vector<std::wstring>{L"my/form", L"note"}));

  RetypeText(FindControl(frame.inner, L"Edit", 1), L"5");
  // "5" is too short for the pin, so the form stays and the list returns to it.
  EXPECT_EQ(choose(L"note"), L"my/form");
  // The typed characters join the 5 already there. With 5678 the change goes through, and the host
  // has the value although the field is gone along with its layout.
  TypeText(FindControl(frame.inner, L"Edit", 1), L"678");
  EXPECT_EQ(choose(L"note"), L"note");
  EXPECT_EQ(HostValue(L"pin"), L"5678");
  EXPECT_EQ(TextsOf(FindControls(frame.inner)), std::vector<std::wstring>{L"hello"});
  EXPECT_EQ(frame.Scrolled(), 0);
  // The new layout is a single line that fits, so neither the bar nor the old scroll position may
  // remain.
  EXPECT_FALSE(IsWindowVisible(frame.bar));

  const auto ok = dialog->Root()->FindComponent(L"PushButtonComponent", L"ok");
  // The built form has to take its place in the Tab order after the OK button, although its
  // windows are created later than those of the dialog.
  static_cast<Screen::SubScreen*>(ScreenIF::FromWindow(frame.inner))->SetTabPredecessor(ok);
  choose(L"my/form");
  EXPECT_EQ(TextOf(GetNextDlgTabItem(window, GetDlgItem(window, IDOK), FALSE)), L"restoredefaults");
  EXPECT_TRUE(IsWindowVisible(frame.bar) && IsWindowEnabled(frame.bar));
  // Coming back to the first layout must not add a second button.
  EXPECT_EQ(std::ranges::count(TextsOf(FindControls(window)), L"restoredefaults"), 1);
}

TEST_F(FrameTest, TheSubScreenComesAndGoesWithItsFrame) {
  AddFramedForm();
  const HWND window = OpenModeless(L"main");
  const FrameWindows frame(window);
  const std::size_t windows = FindControls(window).size();
  const auto element = dialog->Root()->FindComponent(L"GuiContainer", L"frame");
  // The pin is now too short, so Validate tells whether the content is being checked.
  RetypeText(FindControl(frame.inner, L"Edit", 1), L"5");
  // Typing in the lower field may have scrolled the content; the check after the wheel needs it at
  // the top.
  frame.Scroll(SB_TOP);

  element->Conceal();
  // Enabling does not undo Conceal. Only Show does, and the reverse holds below: after SetHidden,
  // Show is not enough and SetEnabled is needed.
  element->SetEnabled();
  EXPECT_EQ(frame.VisibleParts(), 0);
  // A hidden frame must not react to the wheel, even with the pointer over its place.
  TurnWheel(window, frame.outer, -1);
  EXPECT_EQ(frame.Scrolled(), 0);
  EXPECT_TRUE(dialog->Validate(false)) << "The user cannot mend a field that is out of sight";
  element->Show();
  EXPECT_EQ(frame.VisibleParts(), 3);
  EXPECT_FALSE(dialog->Validate(false));

  element->SetHidden();
  element->Show();
  EXPECT_EQ(frame.VisibleParts(), 0);
  element->SetEnabled();
  EXPECT_EQ(frame.VisibleParts(), 3);
  // After all the hiding and showing there are as many windows as before, none left over and none
  // lost.
  EXPECT_EQ(FindControls(window).size(), windows);
}

TEST_F(FrameTest, FramesNestButShowNoLayoutWithinItself) {
  const auto frame = [](const std::string& name) {
    // With no "subscreen_name", a frame shows the layout that has its own name.
    return R"({"type": "Gui::Frame", "name": ")" + name +
           R"(", "params": {"y": 30, "width": 200, "height": 100, "label": false, "frame_edge": false}})";
  };
  const auto frame_of = [](const std::string& layout) {
    return R"({"type": "Gui::Frame", "name": "loop", "params": {"subscreen_name": ")" + layout + R"("}})";
  };
  AddDialog("main", frame("a"));
  // The dialog shows "a" and "a" shows "b". The other frames would lead back, from "a" to "main"
  // and from "b" to "a", and must stay empty or the building would have no end.
  AddSubScreen("a", frame("b") + "," + frame_of("main"));
  AddSubScreen("b", frame_of("a") +
                        R"(, {"type": "Gui::ComboBox::Feature", "name": "sides", "params": {"width": 90}})");
  RunDialog(L"main", [&](HWND window) {
    // One combo box means that "b" was built once; each turn of a loop would have added another.
    ASSERT_EQ(FindControls(window, L"ComboBox").size(), 1u);
    SetFocus(FindControl(window, L"ComboBox"));
    PressKey(window, VK_DOWN);
    EXPECT_EQ(HostValue(L"sides"), L"two");
  });
  // OK was never pressed, so the choice made two frames deep is put back as well.
  EXPECT_EQ(HostValue(L"sides"), L"one");
}

TEST_F(FrameTest, OnlyTheFirstFrameIsValidatedButEachIsReleased) {
  // One character is below the minimum of four. No control shows the pin here; it is checked
  // because layout "b" names it in its list.
  host.caps[L"pin"].value = L"1";
  AddDialog(
      "main",
      R"({"type": "Gui::Frame", "name": "a", "params": {"width": 90, "height": 90, "frame_edge": false}},
                       {"type": "Gui::Frame", "name": "b", "params": {"width": 90, "height": 90, "frame_edge": false}})");
  AddDialog("checked", R"({"type": "Gui::Frame", "name": "b"})");
  // The 7 is no feature name and must not keep the pin after it from being checked.
  AddSubScreen("b", R"({"type": "Gui::StaticText", "name": "hello"})",
               R"("transition_checked_items": [7, "pin"])");
  EXPECT_EQ(FrameWindows(OpenModeless(L"main")).edge, nullptr);
  // Frame "b" with the bad pin comes second here, so it is not asked. In "checked" the same layout
  // is in the first frame, and validation fails.
  EXPECT_TRUE(dialog->Validate(false));
  FindControlByText(OpenModeless(L"checked"), L"hello");
  EXPECT_FALSE(dialog->Validate(false));
}

TEST_F(FrameTest, DestroyingTheSubScreensWindowsLeavesTheHostAlone) {
  AddFramedForm();
  const HWND window = OpenModeless(L"main");
  // The content goes down with the outer window, and the host must survive with its elements and
  // its OK button.
  DestroyWindow(FrameWindows(window).outer);
  PumpMessages(window);
  EXPECT_EQ(dialog->GetHwnd(), window);
  EXPECT_TRUE(dialog->Root() && GetDlgItem(window, IDOK));
}

TEST(TitleBarColors, ComeFromTheConfiguredPlaceOrElseTheDefaults) {
  // The data mixes usable and unusable entries. In the first colour 300 is capped at 255, "x" and
  // 6.0 are passed over because they are not integers, and the next integers, 5 and 7, complete
  // it. [1, 2], 4 and [2] are too short or no colour and drop out.
  const TestStorage storage({{"gui/config/titlebarcolor.json", R"({
      "title": [1, 2, 3], "bar": [[[300, "x", 5, 6.0, 7, 8]], [[1, 2]], 4, [[1, 1, 1], [2], [3, 3, 3]]],
      "named": {"bar": [[[9, 9, 9]]]}, "barless": {"title": [1, 2, 3], "bar": []}})"},
                             {"own/colors.json", R"({"a": {"title": [4, 4, 4], "bar": [[[8, 8, 8]]]}})"}});
  const TitleBarColors defaults = ReadTitleBarColors(nullptr, L"");
  EXPECT_EQ(defaults.title_text, RGB(47, 54, 153));
  // A band with one colour gets it at both ends, and one with three entries runs from the first
  // usable colour to the last. A set with bars but no title has a text colour of 0, while one
  // without bars gives way to the defaults entirely, its title included.
  const struct {
    const wchar_t* setting;
    TitleBarColors expected;
  } cases[] = {{L"", {{{RGB(255, 5, 7), RGB(255, 5, 7)}, {RGB(1, 1, 1), RGB(3, 3, 3)}}, RGB(1, 2, 3)}},
               {L"named", {{{RGB(9, 9, 9), RGB(9, 9, 9)}}, 0}},
               {L"local:own/colors?path=.a", {{{RGB(8, 8, 8), RGB(8, 8, 8)}}, RGB(4, 4, 4)}},
               {L"barless", defaults},
               {L"temp:.named", defaults}};
  for (const auto& c : cases)
    EXPECT_EQ(ReadTitleBarColors(storage.Get().get(), c.setting), c.expected) << c.setting;
  // The text keeps its colour where the bars come without one.
  EXPECT_EQ(ReadTitleBarColors(storage.Get().get(), L"named", RGB(5, 6, 7)).title_text, RGB(5, 6, 7));
  // The colour handed in does not apply when the defaults take over; they bring their own text
  // colour.
  EXPECT_EQ(ReadTitleBarColors(storage.Get().get(), L"barless", RGB(5, 6, 7)), defaults);
}

}  // namespace
}  // namespace vasko
