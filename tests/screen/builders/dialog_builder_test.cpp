// The top-level element of a dialog's layout: its size, its context help and the features checked before OK.
#include "tests/support/dialog_fixture.h"

namespace vasko {
namespace {

using DialogBuilderTest = ScreenTest;

TEST_F(DialogBuilderTest, InsideAFrameItBuildsItsComponentsButSizesNothing) {
  AddDialog("main", R"({"type": "Gui::Frame", "name": "pane", "params": {"width": 200, "height": 100}})");
  AddLayout("pane",
            R"({"type": "Screen::Dialog", "params": {"width": 50, "height": 60, "context_help": false},
    "modules": [{"type": "Gui::StaticText", "name": "inner", "params": {"width": 80}}]})");
  RunDialog(L"main", [](HWND window) {
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ((std::vector<int>{0, 0, client.right, client.bottom}), LayoutPlace(0, 0, 400, 300));
    EXPECT_TRUE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_CONTEXTHELP);
    EXPECT_TRUE(FindControlByText(window, L"inner"));
  });
}

TEST_F(DialogBuilderTest, ChecksOnlyTheFeaturesOfAList) {
  host.caps.Load(R"({"code": {"type": "string", "required": true, "min": 2, "max": 3, "value": "1"}})");
  AddDialog("listed", "", R"("transition_checked_items": ["code"])");
  AddDialog("text", "", R"("transition_checked_items": "code")");
  const struct {
    const wchar_t* layout;
    bool valid;
  } cases[] = {{L"listed", false}, {L"text", true}};
  for (const auto& c : cases) {
    OpenModeless(c.layout);
    EXPECT_EQ(dialog->Validate(false), c.valid) << c.layout;
  }
}

}  // namespace
}  // namespace vasko
