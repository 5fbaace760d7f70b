#include "gui/components/gui_component.h"

#include "gui/components/static_component.h"
#include "gui/coordinators/command_invoker.h"
#include "gui/dialog_units.h"
#include "tests/gui/bare_screen.h"
#include "tests/support/test_host.h"

namespace vasko {
namespace {

class Component : public testing::Test {
 protected:
  std::shared_ptr<PlainEdit> AddEdit() {
    return screen_.Add(std::make_shared<PlainEdit>(L"edit", screen_.site));
  }

  TestHost host_;
  BareScreen screen_{&host_.databases};
};

TEST_F(Component, StateAndShowingTogetherDecideTheLook) {
  // Show, Conceal, Move, and the states: enabled, disabled, hidden.
  const struct {
    std::string steps, look;
  } cases[] = {{"S", "enabled"},    {"dS", "disabled"}, {"hS", "hidden"},  {"Shd", "hidden"},
               {"hdS", "disabled"}, {"She", "enabled"}, {"SCe", "hidden"}, {"SCdS", "disabled"},
               {"ShCS", "hidden"},  {"ShM", "hidden"},  {"SCM", "hidden"}};
  for (const auto& c : cases) {
    const auto edit = AddEdit();
    for (const char step : c.steps) {
      if (step == 'S') edit->Show();
      if (step == 'C') edit->Conceal();
      if (step == 'M') edit->MoveBy(1, 1);
      if (step == 'e') edit->SetEnabled();
      if (step == 'd') edit->SetDisabled(false);
      if (step == 'h') edit->SetHidden();
    }
    EXPECT_EQ(LookOf(*edit), c.look) << c.steps;
    EXPECT_EQ(edit->GetRect() == RECT{}, c.look == "hidden") << c.steps;
  }
}

TEST_F(Component, FollowsItsGeometryInBothDirectionsOfWriting) {
  for (const DWORD layout : {0L, WS_EX_LAYOUTRTL}) {
    BareScreen screen(nullptr, layout);
    const auto edit =
        screen.Add(std::make_shared<PlainEdit>(L"edit", screen.site, ComponentGeometry{0, 0, 9, 9}));
    EXPECT_FALSE(edit->HitTest(6, 6));
    edit->Show();
    edit->MoveBy(10, 20);
    edit->SetSize(60, 30);
    const RECT rect{10, 20, 10 + DialogUnits::ToPixelsX(60), 20 + DialogUnits::ToPixelsY(30)};
    EXPECT_TRUE(edit->HitTest(10, 20) && edit->HitTest(rect.right, rect.bottom));
    EXPECT_FALSE(edit->HitTest(9, 20) || edit->HitTest(rect.right, rect.bottom + 1));

    screen.invalid_rects.clear();
    edit->SetEnabled();
    edit->SetDisabled(false);
    EXPECT_EQ(edit->GetRect(), rect);
    EXPECT_EQ(screen.invalid_rects, std::vector{rect});
  }
}

TEST_F(Component, HearsItsOwnCommandsWhileEnabled) {
  const auto other = AddEdit();
  const auto edit = AddEdit();
  screen_.root->Show();
  SendMessageW(screen_.window, WM_COMMAND, MAKEWPARAM(edit->GetControlId(), 7), 0);
  edit->SetDisabled(false);
  SendMessageW(screen_.window, WM_COMMAND, MAKEWPARAM(edit->GetControlId(), 8), 0);
  EXPECT_EQ(edit->notifications, std::vector<WORD>{7});
  EXPECT_TRUE(other->notifications.empty());
}

TEST_F(Component, HandlersRunAlsoForAnInterceptedMessage) {
  const auto edit = AddEdit();
  const auto counter = std::make_shared<Counter>();
  edit->AddMessageHandler([](UINT message, WPARAM, LPARAM) { return message == WM_GETTEXTLENGTH; },
                          MakeCommand(counter, &Counter::Count));
  edit->RefreshText();
  counter->count = 0;
  EXPECT_EQ(SendMessageW(edit->GetHwnd(), WM_GETTEXTLENGTH, 0, 0), 4);
  edit->InterceptMessage(WM_GETTEXTLENGTH);
  EXPECT_EQ(SendMessageW(edit->GetHwnd(), WM_GETTEXTLENGTH, 0, 0), 0);
  EXPECT_EQ(counter->count, 2);
}

TEST_F(Component, MayBeDroppedByItsOwnHandlerAndLeavesNothingBehind) {
  struct Owner {
    void Drop() { edit.reset(); }
    std::shared_ptr<PlainEdit> edit;
  };
  const auto owner = std::make_shared<Owner>(std::make_shared<PlainEdit>(L"edit", screen_.site));
  const auto counter = std::make_shared<Counter>();
  owner->edit->Show();
  owner->edit->AddMessageHandler(IsEscapeKeyDown, MakeCommand(owner, &Owner::Drop));
  owner->edit->AddMessageHandler(IsEscapeKeyDown, MakeCommand(counter, &Counter::Count));
  const HWND window = owner->edit->GetHwnd();

  SendMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(counter->count, 1);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(screen_.site.id_pool->Take(), ControlIdPool::kFirstId);
}

TEST_F(Component, ItsBackgroundGivesWayToHighContrast) {
  const auto label = screen_.Add(
      StaticComponent::Create(L"label", {0, 0, 90, 30, 0, RGB(255, 0, 0)}, screen_.site, StaticKind::Text));
  const auto painted_colour = [&] {
    RedrawWindow(label->GetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return GetPixel(WindowDc(label->GetHwnd()).Get(), 85, 25);
  };
  screen_.root->RefreshText();
  EXPECT_EQ(painted_colour(), RGB(255, 0, 0));
  screen_.root->EnterHighContrast();
  EXPECT_EQ(painted_colour(), GetSysColor(COLOR_BTNFACE));
  screen_.root->LeaveHighContrast();
  EXPECT_EQ(painted_colour(), RGB(255, 0, 0));
}

TEST_F(Component, ShowsTheGivenTextElseTheWordingElseTheKey) {
  host_.wordings.texts = {{L"name", L"Plain"}, {L"name@label", L"Label:"}};
  const ComponentSite& site = screen_.site;
  const struct {
    std::shared_ptr<GuiComponent> component;
    const wchar_t* text;
  } cases[] = {{StaticComponent::Create(L"name", {}, site, StaticKind::Text), L"Plain"},
               {StaticComponent::Create(L"name", {}, site, StaticKind::Text, L"", true), L"Label:"},
               {StaticComponent::Create(L"name", {}, site, StaticKind::Text, L"Given"), L"Given"},
               {StaticComponent::Create(L"name", {}, {screen_.window}, StaticKind::Text), L"name"},
               {StaticComponent::Create(L"name", {}, site, StaticKind::Line), L""},
               {StaticComponent::Create(L"name", {}, site, StaticKind::Frame), L""},
               {GuiContainer::Create(L"name", {}, site, FrameKind::GroupBox, L"", L""), L"Plain"},
               {GuiContainer::Create(L"other", {}, site, FrameKind::Static, L"", L"name"), L"Label:"},
               {GuiContainer::Create(L"name", {}, site, FrameKind::Static, L"", L"unworded"), L"unworded"}};
  for (const auto& c : cases) {
    c.component->RefreshText();
    EXPECT_EQ(TextOf(*c.component), c.text);
  }
}

TEST_F(Component, IsFoundByNameClassCoordinatorAndWindow) {
  const auto invoker = CommandInvoker::Create(L"invoker", nullptr, nullptr);
  const auto first = AddEdit();
  const auto second =
      screen_.Add(std::make_shared<PlainEdit>(L"second", screen_.site, ComponentGeometry{}, invoker));
  GuiContainer& root = *screen_.root;
  root.Show();

  EXPECT_EQ(root.FindComponent(L"", L""), first);
  EXPECT_EQ(root.FindComponent(L"PlainEdit", L"second"), second);
  EXPECT_EQ(root.FindComponent(L"GuiContainer", L""), screen_.root);
  EXPECT_EQ(root.FindComponent(L"GuiContainer", L"second"), nullptr);
  EXPECT_EQ(root.FindCoordinator(L"CommandInvoker", L"second"), invoker);
  EXPECT_EQ(root.FindCoordinator(L"", L"invoker"), nullptr);
  EXPECT_EQ(root.FindCoordinator(L"DisplaySwitcher", L""), nullptr);
  EXPECT_EQ(root.GetNameOfWindow(second->GetHwnd()), L"second");
  EXPECT_EQ(root.GetNameOfWindow(nullptr), L"");
}

}  // namespace
}  // namespace vasko
