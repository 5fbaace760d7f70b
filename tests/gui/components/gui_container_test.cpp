#include "gui/components/gui_container.h"

#include "gui/components/static_component.h"
#include "gui/dialog_units.h"
#include "tests/gui/bare_screen.h"
#include "tests/support/test_host.h"

namespace vasko {
namespace {

class Container : public testing::Test {
 protected:
  std::shared_ptr<GuiContainer> AddFrame(GuiContainer& parent, FrameKind kind,
                                         const ComponentGeometry& geometry = {0, 0, 9, 9}) {
    auto frame = kind == FrameKind::None
                     ? GuiContainer::CreateFrameless(L"frame", screen_.window)
                     : GuiContainer::Create(L"frame", geometry, screen_.site, kind, L"", L"");
    parent.AddChild(frame);
    return frame;
  }
  std::shared_ptr<PlainEdit> AddEdit(GuiContainer& parent, const ComponentGeometry& geometry = {0, 0, 9, 9}) {
    auto edit = std::make_shared<PlainEdit>(L"edit", screen_.site, geometry);
    parent.AddChild(edit);
    return edit;
  }

  TestHost host_;
  BareScreen screen_{&host_.databases};
  GuiContainer& root_ = *screen_.root;
};

TEST_F(Container, GroupBoxesGoWithTheLastOfTheirElementsAndComeBackWithTheFirst) {
  const auto outer = AddFrame(root_, FrameKind::GroupBox);
  const auto inner = AddFrame(*outer, FrameKind::GroupBox);
  const auto between = AddFrame(*inner, FrameKind::None);
  const auto first = AddFrame(*between, FrameKind::Static);
  const auto second = AddFrame(*between, FrameKind::None);
  const auto edit = AddEdit(*second);
  const auto looks = [&] { return LookOf(*outer) + ' ' + LookOf(*inner) + ' ' + LookOf(*edit); };
  root_.RefreshText();

  first->SetHidden();
  EXPECT_EQ(looks(), "enabled enabled enabled");
  second->Conceal();
  EXPECT_EQ(looks(), "hidden hidden hidden");
  second->SetDisabled(false);
  EXPECT_EQ(looks(), "hidden hidden hidden") << "a concealed element stays so in any state";
  second->Show();
  EXPECT_EQ(looks(), "enabled enabled disabled");
}

TEST_F(Container, FocusWalksThroughNestedContainersAndWrapsRound) {
  const auto first = AddEdit(*AddFrame(root_, FrameKind::Static));
  const auto group = AddFrame(root_, FrameKind::GroupBox);
  group->AddChild(StaticComponent::Create(L"label", {}, screen_.site, StaticKind::Text));
  AddEdit(*group)->SetDisabled(false);
  const auto last = AddEdit(*group);
  root_.Show();

  first->MoveFocusNext(nullptr);
  EXPECT_EQ(GetFocus(), last->GetHwnd());
  last->MoveFocusNext(nullptr);
  EXPECT_EQ(GetFocus(), first->GetHwnd());

  last->TakeFocus();
  first->SetDisabled(false);
  last->MoveFocusNext(nullptr);
  EXPECT_EQ(GetFocus(), last->GetHwnd());
}

TEST_F(Container, CoversWhatIsVisibleOfItsChildren) {
  const auto label = AddFrame(root_, FrameKind::Static, {20, 10, 50, 14});
  const auto edit = AddEdit(*label, {30, 24, 100, 22});
  AddEdit(root_, {1, 1, 0, 200});
  AddEdit(root_, {200, 200, 9, 9})->SetHidden();
  EXPECT_EQ(root_.GetRect(), RECT{});
  root_.Show();
  root_.MoveBy(1, 2);
  const RECT label_rect = label->GuiComponent::GetRect();
  EXPECT_EQ(edit->GetRect().top, DialogUnits::ToPixelsY(24) + 2);
  EXPECT_EQ(root_.GetRect(),
            (RECT{label_rect.left, label_rect.top, edit->GetRect().right, edit->GetRect().bottom}));

  screen_.invalid_rects.clear();
  ScreenIF::LockRedrawOf(screen_.window, true);
  ScreenIF::LockRedrawOf(screen_.window, false);
  EXPECT_EQ(screen_.locks, (std::vector{true, false}));
  EXPECT_EQ(screen_.invalid_rects, std::vector{label_rect});
}

TEST_F(Container, NeedsDatabasesToExistAndAnIdToHaveAWindow) {
  EXPECT_EQ(GuiContainer::Create(L"box", {}, {screen_.window}, FrameKind::GroupBox, L"", L""), nullptr);
  screen_.site.id_pool = std::make_shared<ControlIdPool>(1, 0);
  const auto box = AddFrame(root_, FrameKind::GroupBox);
  box->Show();
  EXPECT_EQ(box->GetHwnd(), nullptr);
}

}  // namespace
}  // namespace vasko
