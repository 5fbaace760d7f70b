// Screen models over the sample core: what reaches the host, the observers and the other screens.
#include "model/screen_model.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/test_host.h"

namespace vasko {
namespace {

using Texts = std::vector<std::wstring>;

class Watcher : public Coordinator {
 public:
  Watcher(std::wstring name, std::shared_ptr<ScreenModel> model, std::wstring& log)
      : Coordinator(std::move(name), std::move(model), nullptr), log_(log) {}

  std::wstring GetClassName() const override { return L"Watcher"; }
  void Initialize() override { Note(L"init"); }
  void RestoreDefault() override { Note(L"default"); }
  void UpdateState() override { Note(L"state"); }
  void OnModelChanged() override {
    Note(Model()->GetFeature(L"sides")->current_value);
    if (on_change) on_change();
  }

  std::function<void()> on_change;

 private:
  void Note(const std::wstring& event) { log_ += GetName() + L":" + event + L" "; }

  std::wstring& log_;
};

class Model : public testing::Test {
 protected:
  Model() {
    host_.caps.Load(R"({
      "sides": {"type": "pickone", "options": ["one", "two"]},
      "copies": {"type": "range", "min": 1, "max": 99, "default": "1", "value": "3"},
      "tray": {"type": "pickone", "options": ["none"], "installable": true},
      "user": {"type": "string", "default": "guest", "value": "ann"}})");
  }

  std::shared_ptr<ScreenModel> MakeModel(std::shared_ptr<ComponentSet> main_set) {
    return ScreenModel::Create(&host_.databases, nullptr, strings_, std::move(main_set));
  }

  std::shared_ptr<Watcher> Watch(const wchar_t* name, const std::shared_ptr<ScreenModel>& model) {
    const auto watcher = std::make_shared<Watcher>(name, model, log_);
    watcher->Register();
    return watcher;
  }

  void RegisterFeatures() {
    model_->RegisterFeature(L"user", true);
    for (const wchar_t* name : {L"sides", L"copies", L"unknown"}) model_->RegisterFeature(name, false);
  }

  std::wstring TakeLog() { return std::exchange(log_, {}); }

  TestHost host_;
  std::wstring log_;
  std::shared_ptr<StringFeatureValues> strings_ = std::make_shared<StringFeatureValues>(&host_.databases);
  std::shared_ptr<ComponentSet> job_ = std::make_shared<ComponentSet>();
  std::shared_ptr<ScreenModel> model_ = MakeModel(job_);
};

TEST_F(Model, KeepsTypedTextFromTheHostUntilApplied) {
  RegisterFeatures();
  EXPECT_TRUE(model_->SetFeatureValue(L"user", L"a\"/\\", false));
  EXPECT_EQ(MakeModel(nullptr)->GetValue(L"user"), L"a\"/\\");
  EXPECT_STREQ(model_->GetFeature(L"user")->current_value, L"a\"/\\");
  EXPECT_EQ(model_->GetDatabaseValue(L"user"), L"ann");
  EXPECT_EQ(model_->GetValue(L"unknown"), std::nullopt);

  MakeModel(nullptr)->Apply(false);
  model_->Apply(false);
  EXPECT_EQ(host_.caps.requests, (Texts{L"SetMultiple ", LR"(SetMultiple {"user":"a\"\/\\"})"}));
}

TEST_F(Model, HandsTheHostANameThatNeedsEscapes) {
  const std::wstring name = L"say \"hi\"\\";
  host_.caps.Load(R"({"say \"hi\"\\": {"type": "string", "value": "old"}})");
  model_->RegisterFeature(name, true);
  EXPECT_TRUE(model_->SetFeatureValue(name, L"new", false));
  model_->Apply(false);
  EXPECT_EQ(host_.caps[name].value, L"new");
}

TEST_F(Model, HostsTextShowsThroughAnEmptyForcedOrReloadedOne) {
  RegisterFeatures();
  model_->SetFeatureValue(L"user", L"", false);
  EXPECT_STREQ(model_->GetFeature(L"user")->current_value, L"");
  EXPECT_EQ(model_->GetValue(L"user"), L"ann");

  model_->SetFeatureValue(L"user", L"bob", false);
  EXPECT_EQ(model_->ApplySettings(7), 7u);
  EXPECT_EQ(model_->GetValue(L"user"), L"ann");

  model_->SetFeatureValue(L"user", L"bob", false);
  host_.caps[L"user"].forced = true;
  EXPECT_EQ(model_->GetValue(L"user"), L"ann");
  host_.caps[L"user"].forced = false;
  EXPECT_EQ(model_->GetValue(L"user"), L"ann");
}

TEST_F(Model, OnlyRegisteredStringFeaturesStayLocal) {
  model_->SetFeatureValue(L"user", L"unregistered", false);
  model_->RegisterFeature(L"user", true);
  model_->RegisterFeature(L"copies", true);
  model_->SetFeatureValue(L"copies", L"5", false);
  model_->SetOptionValue(L"user", L"direct", false);
  model_->SetValues({{L"user", L"local"}, {L"copies", L"6"}}, false);
  EXPECT_EQ(host_.caps.requests, (Texts{L"SetValue user unregistered 0", L"SetValue copies 5 0",
                                        L"SetValue user direct 0", LR"(SetMultiple {"copies":"6"})"}));
  EXPECT_EQ(model_->GetValue(L"user"), L"local");

  EXPECT_EQ(strings_->SetValues({{L"user", L"x"}, {L"copies", L"7"}}), (FeatureValues{{L"copies", L"7"}}));
  EXPECT_EQ(strings_->ResetToDefaults({L"user", L"unknown", L"copies"}), (Texts{L"unknown", L"copies"}));
}

TEST_F(Model, RestoresTheValuesOfTheFirstRegistration) {
  RegisterFeatures();
  model_->SetValues({{L"user", L"bob"}, {L"sides", L"two"}}, true);
  RegisterFeatures();
  model_->RestoreInitialValues();
  EXPECT_EQ(host_.caps.requests.back(), LR"(SetMultiple {"copies":"3","sides":"one","user":"ann"})");
  EXPECT_EQ(model_->GetValue(L"user"), L"ann");
  EXPECT_EQ(model_->GetValue(L"sides"), L"one");
}

TEST_F(Model, RestoresDefaultsOfBothKinds) {
  RegisterFeatures();
  const auto watcher = Watch(L"a", model_);
  model_->RestoreAllDefaults();
  EXPECT_EQ(TakeLog(), L"a:default a:one ");
  EXPECT_EQ(model_->GetValue(L"user"), L"guest");
  EXPECT_EQ(model_->GetValue(L"copies"), L"1");

  model_->RestoreDefaults({});
  EXPECT_EQ(host_.caps.requests,
            (Texts{LR"(ApplyNameList ["copies","sides"])", L"NotifyStringValue user", L"ApplyNameList "}));
}

TEST_F(Model, ChangeReachesTheDialogAlwaysAndTheJobOnRequest) {
  const auto dialog = std::make_shared<ComponentSet>();
  const auto sibling = MakeModel(job_), stranger = MakeModel(job_);
  model_->AddComponentSet(dialog);
  sibling->AddComponentSet(dialog);
  const auto watchers = {Watch(L"own", model_), Watch(L"sibling", sibling), Watch(L"stranger", stranger)};

  EXPECT_TRUE(model_->SetFeatureValue(L"sides", L"two", true));
  EXPECT_EQ(TakeLog(), L"own:two sibling:two sibling:two stranger:two ");
  EXPECT_FALSE(model_->SetFeatureValue(L"sides", L"three", true));
  EXPECT_EQ(TakeLog(), L"own:two sibling:two ");
  model_->SetFeatureValue(L"sides", L"one", false);
  EXPECT_EQ(TakeLog(), L"own:one sibling:one ");
  EXPECT_EQ(stranger->GetValue(L"sides"), L"one");

  model_->SetComponentSet(nullptr);
  model_->SetSuppressNotify(true);
  model_->SetFeatureValue(L"sides", L"two", true);
  EXPECT_EQ(TakeLog(), L"sibling:two ");
}

TEST_F(Model, ScreensMayCloseDuringANotification) {
  auto second = Watch(L"second", MakeModel(job_));
  auto third = Watch(L"third", MakeModel(job_));
  second->on_change = [&] {
    third.reset();
    second.reset();
  };
  model_->Broadcast();
  model_->Broadcast();
  EXPECT_EQ(TakeLog(), L"second:one ");
}

TEST_F(Model, FetchesARecordOnceAndLeavesItValidForItsHolder) {
  const auto model = MakeModel(nullptr);
  SharedFeature held = model->GetFeature(L"sides");
  EXPECT_EQ(model->GetFeature(L"sides"), held);

  model->SetFeatureValue(L"sides", L"two", false);
  EXPECT_STREQ(model->GetFeature(L"sides")->current_value, L"two");
  EXPECT_EQ(host_.log.LoanFaults().size(), 2u);
  held.reset();
  model->Reset();
  EXPECT_EQ(host_.log.LoanFaults(), Texts{});
}

TEST_F(Model, ShowsAppliedSettingsWithoutAMainSetToo) {
  const auto watcher = Watch(L"a", model_);
  model_->SetComponentSet(nullptr);
  model_->NotifyObservers();
  host_.caps[L"sides"].value = L"two";
  model_->ApplySettings(0);
  EXPECT_EQ(TakeLog(), L"a:one a:two ");
}

TEST_F(Model, FollowsAChangeOfPrinterModel) {
  const auto first = Watch(L"a", model_), second = Watch(L"b", model_);
  Watch(L"gone", model_);
  model_->CheckModelChange();
  model_->RefreshObservers();
  EXPECT_EQ(TakeLog(), L"a:init b:init a:one b:one ");
  EXPECT_EQ(model_->GetOptionNames(), Texts{L"tray"});
  EXPECT_TRUE(model_->Knows(L"tray"));
  EXPECT_TRUE(model_->Knows(L"user"));

  host_.caps.Load(R"({"staple": "on"})");
  EXPECT_FALSE(model_->Knows(L"staple"));
  host_.caps.model_name = L"Another";
  model_->CheckModelChange();
  EXPECT_EQ(TakeLog(), L"a:state b:state ");
  EXPECT_TRUE(model_->Knows(L"staple"));
}

TEST_F(Model, AsksForPaperSizes) {
  host_.caps.Load(R"({"synchrocut_setmaxcutsize": "on",
                      "synchrocut_maxcutsize_mm": {"type": "range", "max": 900},
                      "synchrocut_maxcutsize_inch": {"type": "range", "max": 35}})");
  host_.papers.sizes = {{L"a4", {210, 297}}, {L"a_synchrocut", {210, 400}}};
  host_.papers.selector = L"sides";
  const struct {
    const wchar_t *paper, *user_sets_cut;
    std::uint32_t unit;
    int width, height;
  } cases[] = {{L"a4", L"off", 0, 210, 297},          {L"unknown", L"on", 0, 0, 0},
               {L"a_synchrocut", L"on", 0, 210, 400}, {L"a_synchrocut", L"off", 0, 210, 900},
               {L"a_synchrocut", L"off", 1, 210, 35}, {L"a_synchrocut", L"other", 0, 0, 0}};
  for (const auto& c : cases) {
    host_.caps[L"synchrocut_setmaxcutsize"].value = c.user_sets_cut;
    const PaperPair size = model_->GetPaperSize(c.paper, c.unit);
    EXPECT_EQ(std::pair(size.x, size.y), std::pair(c.width, c.height)) << c.paper << c.user_sets_cut;
  }
  EXPECT_EQ(host_.papers.requests.front(), L"one a4 0 -1 -1");
}

}  // namespace
}  // namespace vasko
