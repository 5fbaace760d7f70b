#include "gui/coordinators/pick_one_config_coordinator.h"

#include "tests/gui/bare_screen.h"
#include "tests/support/test_host.h"
#include "tests/support/test_storage.h"

namespace vasko {
namespace {

using Texts = std::vector<std::wstring>;

struct ListView : PickOneView {
  void ClearItems() override { items.clear(); }
  void AddItem(const std::wstring& key, const std::wstring& text, bool) override {
    items.push_back(key + L'=' + text);
  }
  void AddWordingItem(const std::wstring& key, bool) override { items.push_back(key); }
  void SelectItem(const std::wstring& key) override { selected = key; }
  std::wstring GetSelectedKey() const override { return selected; }
  void SelectNextItem() override {}

  Texts items;
  std::wstring selected;
};

class PickOneConfig : public testing::Test {
 protected:
  static constexpr wchar_t kChoice[] = L"temp:.choice";

  auto SetUpWith(const Texts& items, bool refer_wordings) {
    auto coordinator = PickOneConfigCoordinator::CreateWithItems(L"list", nullptr, nullptr, storage_.Get(),
                                                                 items, kChoice, refer_wordings);
    coordinator->SetView(view_);
    coordinator->Initialize();
    return coordinator;
  }

  TestStorage storage_{{{"gui/lists.json", R"({"sizes": ["a4", 7, "a3"]})"},
                        {"gui/layout/main.dij", R"({"modules": [{"name": "list", "items": ["x"]}]})"}}};
  StorageLocationAccessor stored_{storage_.Get()};
  std::shared_ptr<ListView> view_ = std::make_shared<ListView>();
};

TEST_F(PickOneConfig, ReadsItsItemsOnceFromAnyKindOfLocation) {
  const struct {
    const wchar_t* location;
    Texts items;
  } cases[] = {{L"local:gui/lists?path=.sizes", {L"a4", L"a3"}},
               {L"temp:.lines", {L"first"}},
               {L"layout:main/list?path=.items", {L"x"}},
               {L"local:gui/lists", {}}};
  for (const auto& c : cases) {
    storage_->SetTempStringList(L".lines", {L"first"});
    const auto coordinator = PickOneConfigCoordinator::CreateWithItemsUri(
        L"list", nullptr, nullptr, storage_.Get(), c.location, L"", true);
    coordinator->SetView(view_);
    coordinator->Initialize();
    storage_->SetTempStringList(L".lines", {L"later"});
    coordinator->Initialize();
    coordinator->RestoreDefault();
    EXPECT_EQ(view_->items, c.items);
  }
}

TEST_F(PickOneConfig, JoinsOneLineTextsAndSplitsTheOthers) {
  SetUpWith({L"a", L"b", L"c\n\nd\n", L"e"}, false);
  EXPECT_EQ(view_->items, (Texts{L"2=a\r\nb\r\n", L"2=c", L"3=", L"4=d", L"6=e\r\n"}));
}

TEST_F(PickOneConfig, KeepsTheChoiceAndTheStoredValueInStep) {
  stored_.SetString(kChoice, L"b");
  const auto coordinator = SetUpWith({L"a", L"b", L"c"}, true);
  EXPECT_EQ(view_->selected, L"b");

  view_->selected = L"c";
  coordinator->OnGuiChanged();
  EXPECT_EQ(stored_.GetString(kChoice), L"c");

  stored_.SetString(kChoice, L"b");
  coordinator->OnModelChanged();
  EXPECT_EQ(view_->selected, L"b");

  coordinator->RestoreDefault();
  EXPECT_EQ(view_->selected, L"a");
  EXPECT_EQ(stored_.GetString(kChoice), L"a");
}

TEST_F(PickOneConfig, ChoosesTextsByPositionAndIgnoresOneOutsideTheList) {
  stored_.SetString(kChoice, L"b");
  const auto coordinator = SetUpWith({L"a", L"b", L"c"}, false);
  EXPECT_EQ(view_->selected, L"1");
  for (const wchar_t* key : {L"2", L"3", L"-1"}) {
    view_->selected = key;
    coordinator->OnGuiChanged();
    EXPECT_EQ(stored_.GetString(kChoice), L"c");
  }
}

TEST_F(PickOneConfig, OnlyAStoredChoiceReachesTheModelAndThePropertySheet) {
  struct Observer : Coordinator, Counter {
    Observer() : Coordinator({}, nullptr, nullptr) {}
    std::wstring GetClassName() const override { return L"Observer"; }
    void OnModelChanged() override { Count(); }
  };
  TestHost host;
  const BareScreen sheet;
  BareScreen page(nullptr, 0, sheet.window);
  page.kind = ScreenIF::kPropertyPageKind;
  const auto model = MakeModel(&host.databases);
  const auto observer = std::make_shared<Observer>();
  model->AddObserver(observer);
  for (const std::wstring location : {L"", kChoice}) {
    SCOPED_TRACE(testing::PrintToString(location));
    observer->count = 0;
    stored_.SetString(kChoice, L"");
    const auto coordinator = PickOneConfigCoordinator::CreateWithItems(
        L"list", model, page.window, storage_.Get(), {L"a", L"b"}, location, true);
    coordinator->SetView(view_);
    coordinator->Initialize();
    view_->selected = L"b";
    coordinator->OnGuiChanged();
    EXPECT_EQ(stored_.GetString(kChoice), location.empty() ? L"" : L"b");
    EXPECT_EQ(observer->count, location.empty() ? 0 : 1);
    EXPECT_EQ(sheet.private_messages.size(), location.empty() ? 0u : 1u);
  }
}

TEST_F(PickOneConfig, EnablesItsElementUnlessThatIsThePresetSharingOne) {
  const BareScreen screen;
  for (const std::wstring name : {L"list", L"shortcut_share"}) {
    const auto element = std::make_shared<PlainEdit>(name, screen.site);
    element->SetDisabled(false);
    element->Show();
    const auto coordinator = SetUpWith({}, true);
    coordinator->SetWholeGui(element);
    coordinator->Initialize();
    EXPECT_EQ(element->IsEnabled(), name == L"list");
  }
}

}  // namespace
}  // namespace vasko
