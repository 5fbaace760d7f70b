// Display switches, from layout to what is visible.
#include <algorithm>

#include "tests/support/dialog_fixture.h"

namespace vasko {
namespace {

using DisplaySwitchTest = ScreenTest;
using Texts = std::vector<std::wstring>;

Texts VisibleTexts(HWND window) {
  std::vector<HWND> controls = FindControls(window);
  std::erase_if(controls, [](HWND control) { return !IsWindowVisible(control); });
  return TextsOf(controls);
}

TEST_F(DisplaySwitchTest, ShowsTheMemberOfTheTargetsValue) {
  host.caps.Load(R"({"job": {"type": "pickone", "options": ["print", "hold", "store", "loop", "other"]},
                     "sides": {"type": "pickone", "options": ["one", "two"]}})");
  AddDialog("main", R"(
    {"type": "Control::DisplaySwitch", "name": "job", "params": {"members": {
      "print": "module::note", "hold": {"display": "module::box"}, "store": "note", "loop": "module::job",
      "@otherwise": "module::fallback"}}},
    {"type": "Control::DisplaySwitch", "name": "second", "params": {"target": "sides", "members": {"two": "module::edge"}}},
    {"type": "Gui::StaticText", "name": "note"},
    {"type": "Gui::GroupBox", "name": "box", "params": {"width": 90, "height": 40},
     "modules": [{"type": "Gui::StaticText", "name": "inside"}]},
    {"type": "Gui::StaticText", "name": "fallback"},
    {"type": "Gui::StaticText", "name": "edge"})");

  const struct {
    const wchar_t *feature, *value;
    Texts visible;
  } steps[] = {{L"job", L"hold", {L"box", L"inside"}},
               {L"job", L"store", {}},
               {L"job", L"other", {L"fallback"}},
               {L"job", L"loop", {}},
               {L"sides", L"two", {L"edge"}}};
  RunDialog(L"main", [&](HWND window) {
    EXPECT_EQ(VisibleTexts(window), Texts{L"note"});
    for (const auto& step : steps) {
      dialog->Model()->SetFeatureValue(step.feature, step.value, true);
      EXPECT_EQ(VisibleTexts(window), step.visible) << &step - steps;
    }
  });
}

TEST_F(DisplaySwitchTest, AFrameThatLoadsFirstLeavesTheOtherMembersConcealed) {
  host.caps.Load(R"({"job": {"type": "pickone", "options": ["print", "hold"]},
                     "sides": {"type": "pickone", "options": ["one", "two"]}})");
  AddDialog("main", R"(
    {"type": "Gui::Frame", "name": "frame", "params": {"label": false, "width": 90, "height": 40}},
    {"type": "Gui::PushButton::Pure", "name": "sides"},
    {"type": "Control::DisplaySwitch", "name": "job", "params": {"members": {"hold": "module::sides"}}})");
  RunDialog(L"main", [&](HWND window) {
    EXPECT_EQ(std::ranges::count(VisibleTexts(window), L"sides"), 0);
    dialog->Model()->SetFeatureValue(L"job", L"hold", true);
    EXPECT_EQ(std::ranges::count(VisibleTexts(window), L"sides"), 1);
  });
}

}  // namespace
}  // namespace vasko
