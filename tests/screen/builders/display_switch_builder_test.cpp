// Display switches, from layout to what is visible.
#include <algorithm>

#include "screen/builders/element_builder.h"
#include "tests/gui/bare_screen.h"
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

// Counts what the model tells the coordinator of a table.
class TableCoordinator : public Coordinator {
 public:
  explicit TableCoordinator(std::shared_ptr<ScreenModel> model)
      : Coordinator(L"", std::move(model), nullptr) {}

  std::wstring GetClassName() const override { return L"TableCoordinator"; }
  void OnModelChanged() override { ++told; }

  int told = 0;
};

// An element whose component belongs to a table's coordinator.
class TableBuilder : public ElementBuilder {
 public:
  static inline std::weak_ptr<TableCoordinator> last;

 private:
  ProductPtr BuildElement(const Element& element) override {
    const auto table = Keep(std::make_shared<TableCoordinator>(element.model));
    table->Register();
    last = table;
    return std::make_shared<PlainEdit>(element.name, element.site, ReadGeometry(element.params), table);
  }
};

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

TEST_F(DisplaySwitchTest, AMemberWithATableHasTheModelToldAgainAfterEachSwitch) {
  host.caps.Load(R"({"job": {"type": "pickone", "options": ["print", "hold"]}})");
  const struct {
    const char *layout, *member;
    const wchar_t* screen;
    int told_per_switch;
  } cases[] = {{"plain", "module::note", L"plain", 1}, {"tabled", "module::table", L"tabled", 2}};
  for (const auto& c : cases) {
    AddDialog(c.layout,
              R"({"type": "Control::DisplaySwitch", "name": "job", "params": {"members": {"hold": ")" +
                  std::string(c.member) + R"("}}},
      {"type": "Gui::Table", "name": "table", "params": {"y": 30}},
      {"type": "Gui::StaticText", "name": "note"})");
  }
  Repository().RegisterFactory(L"Gui::Table", MakeBuilder<TableBuilder>);
  for (const auto& c : cases) {
    OpenModeless(c.screen);
    const auto table = TableBuilder::last.lock();
    ASSERT_TRUE(table) << c.layout;
    for (const wchar_t* value : {L"hold", L"print"}) {
      const int before = table->told;
      dialog->Model()->SetFeatureValue(L"job", value, false);
      EXPECT_EQ(table->told - before, c.told_per_switch) << c.layout << " " << value;
    }
  }
}

}  // namespace
}  // namespace vasko
