#include "gui/coordinators/value_coordinator.h"

#include "tests/gui/bare_screen.h"
#include "tests/support/test_host.h"

namespace vasko {
namespace {

// Its view is one text.
class TextCoordinator : public ValueCoordinator {
 public:
  TextCoordinator(const std::wstring& name, std::shared_ptr<ScreenModel> model, HWND page)
      : ValueCoordinator(name, std::move(model), page) {}

  std::wstring GetClassName() const override { return L"TextCoordinator"; }
  void Enter(const std::wstring& text) {
    view = text;
    OnGuiChanged();
  }

  std::wstring view;

 private:
  void InitGui() override {}
  ReadResult ReadGuiValue() override {
    if (view == CurrentValue()) return ReadResult::Unchanged;
    if (view == L"refused") return ReadResult::Refused;
    Model()->SetFeatureValue(GetName(), view, true);
    return ReadResult::Accepted;
  }
  void ShowValue(const FeatureRecord& record) override { view = record.current_value; }
  void RestoreGuiValue() override { view = CurrentValue(); }
};

class ValueCoordinatorTest : public testing::Test {
 protected:
  std::shared_ptr<TextCoordinator> Bind(const std::wstring& feature) {
    auto coordinator = std::make_shared<TextCoordinator>(feature, model_, page_.window);
    element_ = page_.Add(std::make_shared<PlainEdit>(feature, page_.site));
    element_->Show();
    coordinator->RegisterFeature(false);
    coordinator->SetWholeGui(element_);
    return coordinator;
  }

  TestHost host_{R"({"sides": {"type": "pickone", "options": ["one", "two"]},
                     "finisher": {"type": "pickone", "options": ["one"], "installable": true},
                     "disabled": {"type": "pickone", "options": ["one"], "disabled": true},
                     "locked": {"type": "pickone", "options": ["one"], "locked": true},
                     "hidden": {"type": "pickone", "options": ["one"], "hidden": true}})"};
  BareScreen sheet_;
  BareScreen page_{nullptr, 0, sheet_.window};
  std::shared_ptr<ScreenModel> model_ = MakeModel(&host_.databases);
  std::shared_ptr<PlainEdit> element_;
};

TEST_F(ValueCoordinatorTest, TheElementFollowsTheFlagsOfItsFeature) {
  const struct {
    const wchar_t* feature;
    std::string at_first, after_notification;
    const wchar_t* value;
  } cases[] = {{L"sides", "enabled", "enabled", L"one"},      {L"finisher", "enabled", "enabled", L"one"},
               {L"disabled", "disabled", "disabled", L"one"}, {L"locked", "enabled", "disabled", L"one"},
               {L"hidden", "hidden", "hidden", L""},          {L"unknown", "hidden", "hidden", L""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.feature));
    const auto coordinator = Bind(c.feature);
    coordinator->Initialize();
    EXPECT_EQ(LookOf(*element_), c.at_first);
    model_->NotifyObservers();
    EXPECT_EQ(LookOf(*element_), c.after_notification);
    EXPECT_EQ(coordinator->view, c.value);
  }
}

TEST_F(ValueCoordinatorTest, OnlyAnAcceptedChangeReachesThePropertySheet) {
  page_.kind = ScreenIF::kPropertyPageKind;
  const auto unknown = Bind(L"unknown");
  const auto sides = Bind(L"sides");
  EXPECT_THROW(sides->SetWholeGui(nullptr), std::invalid_argument);
  const auto latecomer = page_.Add(std::make_shared<PlainEdit>(L"latecomer", page_.site));
  sides->SetWholeGui(latecomer);
  model_->RefreshObservers();
  EXPECT_EQ(latecomer->GetHwnd(), nullptr);

  unknown->Enter(L"two");
  sides->Enter(L"one");
  sides->Enter(L"refused");
  EXPECT_EQ(sides->view, L"one");
  EXPECT_TRUE(sheet_.private_messages.empty());

  sides->Enter(L"two");
  EXPECT_EQ(sheet_.private_messages.size(), 1u);
  model_->RestoreInitialValues();
  EXPECT_EQ(host_.caps[L"sides"].value, L"one");
}

}  // namespace
}  // namespace vasko
