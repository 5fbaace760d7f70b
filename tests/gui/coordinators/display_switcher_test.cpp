#include "gui/coordinators/display_switcher.h"

#include "gui/components/push_button_component.h"
#include "gui/coordinators/command_invoker.h"
#include "tests/gui/bare_screen.h"
#include "tests/support/test_host.h"

namespace vasko {
namespace {

TEST(DisplaySwitcher, ShowsOneMemberFromTheStartAndAfterItsTargetWasHidden) {
  TestHost host(R"({"mode": {"type": "pickone", "options": ["a", "b", "none"]}})");
  BareScreen screen;
  const auto model = MakeModel(&host.databases);
  const auto switcher = DisplaySwitcher::Create(L"mode", model, screen.window);
  const auto a = screen.Add(std::make_shared<PlainEdit>(L"a", screen.site));
  const auto otherwise = screen.Add(std::make_shared<PlainEdit>(L"otherwise", screen.site));
  switcher->AddMember(L"a", a);
  switcher->AddMember(L"a", otherwise);
  switcher->AddMember(L"b", a);
  switcher->AddMember(L"none", nullptr);
  switcher->AddMember(L"@otherwise", otherwise);
  screen.root->Show();

  const struct {
    const wchar_t* value;
    bool hidden;
    std::string looks;
  } steps[] = {{L"", false, "hidden enabled"},  {L"a", false, "enabled hidden"},
               {L"a", true, "hidden hidden"},   {L"a", false, "enabled hidden"},
               {L"b", false, "enabled hidden"}, {L"none", false, "hidden hidden"}};
  for (const auto& step : steps) {
    host.caps[L"mode"].value = step.value;
    host.caps[L"mode"].hidden = step.hidden;
    model->Invalidate();
    model->NotifyObservers();
    EXPECT_EQ(LookOf(*a) + ' ' + LookOf(*otherwise), step.looks) << &step - steps;
  }
}

TEST(DisplaySwitcher, TheFocusPassesOverAMemberThatIsNotShown) {
  TestHost host(R"({"mode": {"type": "pickone", "options": ["a", "b"]}})");
  host.caps[L"mode"].value = L"b";
  BareScreen screen;
  const auto model = MakeModel(&host.databases);
  const auto switcher = DisplaySwitcher::Create(L"mode", model, screen.window);
  const auto invoker = CommandInvoker::Create(L"button", nullptr, nullptr);
  const auto button =
      screen.Add(PushButtonComponent::Create(L"button", {0, 30, 60, 20}, screen.site, invoker));
  const auto a = screen.Add(std::make_shared<PlainEdit>(L"a", screen.site));
  const auto b = screen.Add(std::make_shared<PlainEdit>(L"b", screen.site));
  switcher->AddMember(L"a", a);
  switcher->AddMember(L"b", b);
  screen.root->RefreshText();
  model->NotifyObservers();
  ASSERT_EQ(LookOf(*a) + ' ' + LookOf(*b), "hidden enabled");

  invoker->SetCommand(MakeCommand(button, &GuiComponent::SetHidden));
  Click(button->GetHwnd());
  EXPECT_EQ(GetFocus(), b->GetHwnd());
  EXPECT_FALSE(a->TakeFocus());
}

TEST(DisplaySwitcher, CanHaveTheModelNotifyOnceMoreAfterASwitch) {
  struct Observer : Coordinator, Counter {
    Observer() : Coordinator({}, nullptr, nullptr) {}
    std::wstring GetClassName() const override { return L"Observer"; }
    void OnModelChanged() override { Count(); }
  };
  TestHost host(R"({"mode": "a"})");
  const auto model = MakeModel(&host.databases);
  const auto observer = std::make_shared<Observer>();
  model->AddObserver(observer);
  const auto switcher = DisplaySwitcher::Create(L"mode", model, nullptr);
  switcher->SetNotifyAfterSwitch();

  model->NotifyObservers();
  EXPECT_EQ(observer->count, 2);
  model->NotifyObservers();
  EXPECT_EQ(observer->count, 3);
}

}  // namespace
}  // namespace vasko
