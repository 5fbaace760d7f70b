#include "gui/ui_position.h"

#include <gtest/gtest.h>

#include "tests/support/message_boxes.h"
#include "tests/support/test_storage.h"

namespace vasko {
namespace {

using Names = std::vector<std::wstring>;

TEST(UiPosition, AModelsOwnFileHoldsOverTheCommonOne) {
  const MessageBoxes boxes;
  const TestStorage storage({
      {"gui/uiposition/uiposition.json",
       R"({"common": "all", "model": {"Big": "big.json", "Odd": "odd", "Lost": "lost", "Broken": "broken"}})"},
      {"gui/uiposition/all.json",
       R"({"feature_position": {"sides": ["basic", 7, "sides"], "tray": ["paper"]},
           "substitute_parent_ui": {"popup": "basic", "other": "paper"}, "none_display_ui": ["basic"]})"},
      {"gui/uiposition/big.json",
       R"({"feature_position": {"sides": ["finish"]}, "substitute_parent_ui": {"popup": 1},
           "none_display_ui": ["finish"]})"},
      {"gui/uiposition/broken.json", R"({"feature_position": {"sides": ["torn"]})"},
      {"gui/uiposition/odd.json",
       R"({"feature_position": [1], "substitute_parent_ui": "x", "none_display_ui": 2})"},
  });

  const UiPosition big = UiPositionLoader::Create(*storage.Get(), L"Big");
  EXPECT_EQ(big.GetFeaturePositions(L"sides"), Names{L"finish"});
  EXPECT_EQ(big.GetFeaturePositions(L"tray"), Names{L"paper"});
  EXPECT_EQ(big.GetFeaturePositions(L"unknown"), Names{});
  EXPECT_EQ(big.GetSubstituteParent(L"popup"), L"");
  EXPECT_EQ(big.GetSubstituteParent(L"other"), L"paper");
  EXPECT_EQ(big.GetSubstituteParent(L"unknown"), L"unknown");
  EXPECT_TRUE(big.IsNotDisplayed(L"finish") && big.IsNotDisplayed(L"basic"));

  for (const wchar_t* model : {L"", L"Unlisted", L"Odd", L"Lost", L"Broken"}) {
    const UiPosition common = UiPositionLoader::Create(*storage.Get(), model);
    EXPECT_EQ(common.GetFeaturePositions(L"sides"), (Names{L"basic", L"sides"})) << model;
    EXPECT_EQ(common.GetSubstituteParent(L"popup"), L"basic") << model;
    EXPECT_FALSE(common.IsNotDisplayed(L"finish")) << model;
  }
}

}  // namespace
}  // namespace vasko
