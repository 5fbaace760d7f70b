// Texts, lines, group boxes and the labels of elements, from layout to window.
#include "screen/builders/element_frame.h"
#include "tests/support/dialog_fixture.h"

namespace vasko {
namespace {

using StaticElementsTest = ScreenTest;
using Texts = std::vector<std::wstring>;

// An element that is nothing but its label.
class LabelBuilder : public ElementBuilder {
  ProductPtr BuildElement(const Element& element) override {
    return MakeLabelledFrame(element, ReadRowGeometry(element.params));
  }
};

struct Control {
  const wchar_t* text;
  int x, y, width, height;
};

void ExpectControls(HWND window, const std::vector<Control>& expected) {
  const std::vector<HWND> controls = FindControls(window);
  ASSERT_EQ(controls.size(), expected.size());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Control& c = expected[i];
    EXPECT_EQ(TextOf(controls[i]), c.text) << i;
    EXPECT_EQ(PlaceOf(controls[i], window), LayoutPlace(c.x, c.y, c.width, c.height)) << i;
  }
}

TEST_F(StaticElementsTest, StandWhereTheLayoutSays) {
  host.wordings.Load(R"({"hello": "Hello", "job": "Job"})");
  AddDialog("main", R"(
    {"type": "Gui::GroupBox", "name": "box", "params": {"x": 5, "y": 6, "width": 300, "height": 200, "display_name": "job"},
     "modules": [
      {"type": "Gui::StaticText", "name": "hello", "params": {"x": 20, "y": 30, "width": 80, "display_string": 7}},
      {"type": "Gui::Line", "name": "across", "params": {"x": 20, "y": 60, "length": 200, "width": 9}}]},
    {"type": "Gui::GroupBox", "name": "sizeless", "params": {"width": 50}, "modules": [
      {"type": "Gui::StaticText", "name": "own", "params": {"y": 210, "width": 90, "height": -1, "display_string": "Own"}}]},
    {"type": "Gui::GroupBox", "name": "unlabelled", "params": {"width": 50, "height": 50, "label": false}},
    {"type": "Gui::Line", "name": "down", "params": {"x": 350, "length": 120, "vertical": true}},
    {"type": "Gui::StaticText", "name": "tall", "params": {"y": 240, "width": 90, "height": 40}},
    {"type": "Gui::StaticText", "name": "flat", "params": {"y": 290, "width": 90, "height": 0}},
    {"type": "Gui::Line", "name": "dot", "params": {"x": 5, "y": 300}},
    {"type": "Gui::StaticText", "name": "no_context", "params": {"context": 1}},
    {"type": "Gui::Unknown", "name": "unknown"})");
  RunDialog(L"main", [](HWND window) {
    ExpectControls(window, {{L"Job", 5, 6, 300, 200},
                            {L"Hello", 20, 30, 80, 22},
                            {L"", 20, 60, 200, 2},
                            {L"Own", 0, 210, 90, 22},
                            {L"", 350, 0, 2, 120},
                            {L"tall", 0, 240, 90, 40},
                            {L"flat", 0, 290, 90, 0},
                            {L"", 5, 300, 0, 2}});
    EXPECT_EQ(GetWindowLongW(FindControl(window, L"Button"), GWL_STYLE) & BS_TYPEMASK, BS_GROUPBOX);
  });
}

TEST_F(StaticElementsTest, TheEndsOfAScaleChangePlacesInAMirroredScreen) {
  AddDialog("main", R"(
    {"type": "Gui::StaticText", "name": "a_max", "params": {"reverse": true}},
    {"type": "Gui::StaticText", "name": "b_max_min", "params": {"reverse": true}},
    {"type": "Gui::StaticText", "name": "c_max_max", "params": {"reverse": true}},
    {"type": "Gui::StaticText", "name": "d_min"})");
  EXPECT_EQ(TextsOf(FindControls(OpenModeless(L"main"))),
            (Texts{L"a_max", L"b_max_min", L"c_max_max", L"d_min"}));
  right_to_left = true;
  EXPECT_EQ(TextsOf(FindControls(OpenModeless(L"main"))),
            (Texts{L"a_min", L"b_max_max", L"c_max_max", L"d_min"}));
}

TEST_F(StaticElementsTest, ALabelStandsAboveItsElementAndClearOfTheIcon) {
  host.wordings.Load(R"({"long": "Two\nlines\n"})");
  AddDialog("main", R"(
    {"type": "Gui::Label", "name": "plain", "params": {"x": 10, "y": 40, "width": 100}},
    {"type": "Gui::Label", "name": "b", "params": {"x": 10, "y": 90, "width": 100, "display_name": "long"}},
    {"type": "Gui::Label", "name": "c", "params": {"x": 10, "y": 140, "width": 100,
      "label": {"x": 200, "y": -1, "width": 50, "text": "Own"}}},
    {"type": "Gui::Label", "name": "touched", "params": {"x": 40, "y": 190, "width": 100,
      "icon": {"x": 10, "y": 190, "width": 30, "height": 30}}},
    {"type": "Gui::Label", "name": "apart", "params": {"x": 40, "y": 240, "width": 100,
      "icon": {"x": 10, "y": 241, "width": 30, "height": 30}}},
    {"type": "Gui::Label", "name": "none", "params": {"width": 100, "label": false}})");
  Repository().RegisterFactory(L"Gui::Label", MakeBuilder<LabelBuilder>);
  const HWND window = OpenModeless(L"main");
  ExpectControls(window, {{L"plain", 10, 26, 100, 14},
                          {L"Two\nlines\n", 10, 63, 100, 27},
                          {L"Own", 200, 126, 50, 14},
                          {L"touched", 41, 176, 100, 14},
                          {L"apart", 40, 226, 100, 14}});
}

TEST_F(StaticElementsTest, ALabelHasItsColourUntilHighContrastIsTurnedOn) {
  AddDialog("main", R"({"type": "Gui::Label", "name": "a",
                        "params": {"y": 20, "width": 100, "label": {"bgcolor": {"r": 511, "b": 2}}}})");
  Repository().RegisterFactory(L"Gui::Label", MakeBuilder<LabelBuilder>);
  const HWND window = OpenModeless(L"main");
  const auto colour = [label = FindControl(window, L"Static")] {
    RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return GetPixel(WindowDc(label).Get(), 90, 5);
  };
  EXPECT_EQ(colour(), RGB(255, 0, 2));

  const SwappedImport<decltype(SystemParametersInfoW)> high_contrast(
      "SystemParametersInfoW", [](UINT, UINT, void* info, UINT) {
        static_cast<HIGHCONTRASTW*>(info)->dwFlags = HCF_HIGHCONTRASTON;
        return TRUE;
      });
  SendMessageW(window, WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_EQ(colour(), GetSysColor(COLOR_BTNFACE));
}

}  // namespace
}  // namespace vasko
