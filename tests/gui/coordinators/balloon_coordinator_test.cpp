#include "gui/coordinators/balloon_coordinator.h"

#include "tests/gui/bare_screen.h"
#include "tests/support/test_host.h"
#include "tests/support/test_storage.h"

namespace vasko {
namespace {

using Lines = std::vector<std::wstring>;

class BalloonCoordinatorTest : public testing::Test {
 protected:
  BalloonCoordinatorTest() {
    page_.site.local_storage = storage_.Get();
    host_.wordings.Load(R"({
      "tip_balloon": "help", "balloon_reason": "No $item, no $item:",
      "balloon_condition_equal": "[$sbj] = $obj", "balloon_condition_notequal": "[$sbj] != $obj",
      "balloon_locked_item": "Item locked", "balloon_locked_element": "Option locked",
      "staple": "Short", "staple_detail": "Staple\uFF1A x", "paper_detail": ": x", "paper": "Paper:",
      "paper/card": "Card", "sides/two": "Two", "tab_detail": "Tab:", "tab": "Short", "group": ":"})");
  }

  // An empty key concerns all options.
  std::shared_ptr<BalloonCoordinator> Attach(const std::wstring& feature, const std::wstring& key = {},
                                             const std::wstring& screen = L"main") {
    auto coordinator = BalloonCoordinator::CreateWithKey(feature, key, model_, page_.site,
                                                         MakeCommand(openings_, &Counter::Count), screen);
    icon_ = page_.Add(BalloonIconComponent::Create(feature, {0, 0, 17, 17}, page_.site, coordinator, true));
    coordinator->SetIcon(icon_);
    icon_->RefreshText();
    model_->RefreshObservers();
    return coordinator;
  }

  Lines MessageOf(const std::shared_ptr<BalloonCoordinator>& coordinator) {
    model_->Invalidate();
    const int before = openings_->count;
    coordinator->OnGuiChanged();
    EXPECT_EQ(openings_->count, before + 1);
    return JsonGetStringArray(storage_->TemporaryDocument(), L".balloon_message");
  }

  TestHost host_{R"({
    "paper": {"type": "pickone", "options": ["card", "plain"]},
    "eco": {"type": "pickone", "options": ["on", "off"]},
    "draft": {"type": "pickone", "options": ["off", "on"]},
    "glossy": {"type": "pickone", "options": ["on", "off", "auto"]},
    "tray": "1",
    "free": {"type": "pickone", "options": ["a"]},
    "hidden": {"type": "string", "disabled": true, "hidden": true},
    "locked": {"type": "string", "locked": true},
    "mute": {"type": "string", "disabled": true},
    "placed": {"type": "string", "disabled_when": [[["tray", "==", "1"]]]},
    "staple": {"type": "string", "locked": true, "disabled_when": [
      [["paper", "==", "card"], ["tray", "==", "1", true], ["eco", "!=", "off"]],
      [["paper", "==", "plain"]],
      [["tray", "==", "1", true]],
      [["eco", "==", "on"], ["draft", "==", "off"], ["glossy", "==", "on"]]]},
    "sides": {"type": "pickone", "options": [
      "one", {"name": "two", "disabled_when": [[["paper", "==", "card"]]]},
      {"name": "mute", "disabled": true}, {"name": "book", "locked": true}]}})"};
  TestStorage storage_{{
      {"gui/uiposition/uiposition.json", R"({"common": "all", "model": {"Small": "small"}})"},
      {"gui/uiposition/all.json", R"({"feature_position": {"tray": ["top", "tab", "secret", "group", "tray"]},
                                      "substitute_parent_ui": {"popup": "top"}, "none_display_ui": ["secret"]})"},
      {"gui/uiposition/small.json", R"({"feature_position": {"tray": ["secret"]}})"},
  }};
  const std::shared_ptr<ScreenModel> model_ = MakeModel(&host_.databases);
  const std::shared_ptr<Counter> openings_ = std::make_shared<Counter>();
  BareScreen page_{&host_.databases};
  std::shared_ptr<BalloonIconComponent> icon_;
};

TEST_F(BalloonCoordinatorTest, ShowsTheIconWhileSomethingCannotBeChosen) {
  const struct {
    const wchar_t *feature, *key;
    const char* look;
  } cases[] = {{L"free", L"", "hidden"},       {L"unknown", L"", "hidden"}, {L"hidden", L"", "hidden"},
               {L"locked", L"", "enabled"},    {L"mute", L"", "enabled"},   {L"sides", L"", "enabled"},
               {L"sides", L"book", "enabled"}, {L"sides", L"one", "hidden"}};
  for (const auto& c : cases) {
    const auto coordinator = Attach(c.feature, c.key);
    EXPECT_EQ(LookOf(*icon_), c.look) << c.feature << c.key;
  }

  const auto coordinator = Attach(L"sides", L"two");
  EXPECT_EQ(TextOf(*icon_), L"sides help");
  model_->SetFeatureValue(L"paper", L"plain", false);
  EXPECT_EQ(LookOf(*icon_), "hidden");
}

TEST_F(BalloonCoordinatorTest, GivesALineForEachGroupOfConditionsInForce) {
  EXPECT_EQ(MessageOf(Attach(L"staple")),
            (Lines{L"No Staple, no $item:", L"- [Paper] = Card  [eco] != off  ",
                   L"- [eco] != off  [draft] != on  [glossy] = on  ", L"Item locked"}));
  EXPECT_EQ(MessageOf(Attach(L"mute")), Lines{});
}

TEST_F(BalloonCoordinatorTest, TurnsToTheOptionsWhenTheFeatureHasNoReason) {
  EXPECT_EQ(MessageOf(Attach(L"sides", L"book")), (Lines{L"No book, no $item:", L"Option locked"}));

  const auto coordinator = Attach(L"sides");
  EXPECT_EQ(MessageOf(coordinator), (Lines{L"No Two, no $item:", L"- [Paper] = Card  ", L"",
                                           L"No book, no $item:", L"Option locked"}));
  host_.caps[L"sides"].locked = true;
  EXPECT_EQ(MessageOf(coordinator), (Lines{L"No sides, no $item:", L"Option locked"}));
}

TEST_F(BalloonCoordinatorTest, ACustomMessageReplacesTheFeaturesOwnReasons) {
  host_.wordings.texts[L"balloon_staple@balloon"] = L"Ask the administrator.";
  const auto coordinator = Attach(L"staple");
  EXPECT_EQ(MessageOf(coordinator), Lines{L"Ask the administrator.\n"});
  coordinator->SetFeatureName(L"locked");
  EXPECT_EQ(MessageOf(coordinator), (Lines{L"No Staple, no $item:", L"Item locked"}));
}

TEST_F(BalloonCoordinatorTest, NamesTheWayFromThisScreenToTheOtherFeature) {
  const struct {
    const wchar_t *screen, *line;
  } cases[] = {{L"elsewhere", L"- [top]-[Tab]-[]-[tray] = 1  "},
               {L"popup", L"- [Tab]-[]-[tray] = 1  "},
               {L"tab", L"- []-[tray] = 1  "},
               {L"tray", L"- [tray] = 1  "}};
  for (const auto& c : cases) EXPECT_EQ(MessageOf(Attach(L"placed", {}, c.screen)).at(1), c.line) << c.screen;

  const auto coordinator = Attach(L"placed");
  MessageOf(coordinator);
  host_.caps.model_name = L"Small";
  model_->CheckModelChange();
  EXPECT_EQ(MessageOf(coordinator).at(1), L"- [tray] = 1  ");
}

TEST_F(BalloonCoordinatorTest, OpensNothingWhenTheHostFailsWhileWording) {
  const auto coordinator = Attach(L"staple");
  host_.FailIn("GetElementWording", ProcessorFault);
  coordinator->OnGuiChanged();
  EXPECT_EQ(openings_->count, 0);
}

}  // namespace
}  // namespace vasko
