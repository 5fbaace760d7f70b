// The spin box and the combo box on their own, outside any layout.
#include "common/util/win32.h"

#include <commctrl.h>

#include "gui/components/combo_box_component.h"
#include "gui/components/up_down_box_component.h"
#include "tests/gui/bare_screen.h"

namespace vasko {
namespace {

using Texts = std::vector<std::wstring>;

class SpinBoxTest : public testing::Test {
 protected:
  SpinBoxTest() {
    screen_.root->RefreshText();
    entry_ = FindControl(screen_.window, L"Edit");
    arrows_ = box_->GetHwnd();
  }

  // As the arrows report a click: up is +1, down is -1.
  void Step(int delta) {
    NMUPDOWN step{{arrows_, box_->GetControlId(), static_cast<UINT>(UDN_DELTAPOS)}, 0, delta};
    SendMessageW(screen_.window, WM_NOTIFY, box_->GetControlId(), reinterpret_cast<LPARAM>(&step));
  }

  BareScreen screen_;
  const std::shared_ptr<ReportCounter> listener_ = std::make_shared<ReportCounter>();
  const std::shared_ptr<UpDownBoxComponent> box_ =
      screen_.Add(UpDownBoxComponent::Create(L"box", {0, 0, 80, 14}, screen_.site, listener_));
  HWND entry_ = nullptr;
  HWND arrows_ = nullptr;
};

TEST_F(SpinBoxTest, TakesItsRangeInEitherOrderAndClampsToIt) {
  box_->SetRange(100, 1, 0);
  int low = 0;
  int high = 0;
  SendMessageW(arrows_, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
  EXPECT_EQ(std::pair(low, high), std::pair(1, 100));

  const struct {
    int position;
    const wchar_t* shown;
  } cases[] = {{0, L"1"}, {55, L"55"}, {500, L"100"}};
  for (const auto& c : cases) {
    box_->SetPosition(c.position);
    EXPECT_EQ(TextOf(entry_), c.shown) << c.position;
  }
}

TEST_F(SpinBoxTest, AStepOfTheArrowsIsOneUnitOfTheLastPlaceAndIsReportedSelected) {
  box_->SetRange(0, 50, 1);
  box_->SetPosition(12);
  listener_->reports = 0;

  Step(1);
  EXPECT_EQ(TextOf(entry_), L"1.3");
  EXPECT_EQ(box_->GetValue(), 13);
  EXPECT_GT(listener_->reports, 0);
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(entry_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(std::pair(start, end), std::pair(DWORD{0}, DWORD{3})) << "The next key replaces the number";

  box_->SetPosition(50);
  Step(1);
  EXPECT_EQ(TextOf(entry_), L"5.0") << "Past the top the entry holds the top";
}

TEST_F(SpinBoxTest, TheEntryFollowsTheArrowsStateAndShowsTheirWholeArea) {
  box_->SetDisabled(false);
  EXPECT_EQ(LookOf(*box_), "disabled");
  EXPECT_FALSE(IsWindowEnabled(entry_));

  box_->SetHidden();
  EXPECT_FALSE(IsWindowVisible(entry_) || IsWindowVisible(arrows_));
  EXPECT_EQ(box_->GetRect(), RECT{});

  box_->SetEnabled();
  EXPECT_TRUE(IsWindowEnabled(entry_) && IsWindowVisible(arrows_));
  EXPECT_EQ(box_->GetNameOfWindow(entry_), L"box");
  RECT entry{};
  GetWindowRect(entry_, &entry);
  MapWindowPoints(HWND_DESKTOP, screen_.window, reinterpret_cast<POINT*>(&entry), 2);
  const RECT whole = box_->GetRect();
  EXPECT_TRUE(whole.left <= entry.left && whole.right >= entry.right);
}

class ComboBoxComponentTest : public testing::Test {
 protected:
  ComboBoxComponentTest() {
    screen_.root->RefreshText();
    list_ = box_->GetHwnd();
  }

  void Fill(const Texts& names) {
    box_->ClearItems();
    for (const auto& name : names) box_->AddItem(name, L"Text of " + name);
  }

  int Chosen() const { return static_cast<int>(SendMessageW(list_, CB_GETCURSEL, 0, 0)); }

  BareScreen screen_;
  const std::shared_ptr<ReportCounter> listener_ = std::make_shared<ReportCounter>();
  const std::shared_ptr<ComboBoxComponent> box_ =
      screen_.Add(ComboBoxComponent::Create(L"list", {0, 0, 120, 14}, screen_.site, listener_));
  HWND list_ = nullptr;
};

TEST_F(ComboBoxComponentTest, SelectsByNameAndElseTheFirstOptionWithoutAReport) {
  Fill({L"b", L"a", L"c"});
  Fill({L"c", L"a", L"b"});
  const struct {
    const wchar_t* name;
    int index;
  } cases[] = {{L"b", 2}, {L"", 0}, {L"a", 1}, {L"unlisted", 0}};
  for (const auto& c : cases) {
    box_->SelectItem(c.name);
    EXPECT_EQ(Chosen(), c.index) << c.name;
  }
  box_->SelectItem(L"b");
  EXPECT_EQ(box_->GetSelectedKey(), L"b");
  EXPECT_EQ(TextOf(list_), L"b") << "Without a wording, the name";
  EXPECT_EQ(listener_->reports, 0);
}

TEST_F(ComboBoxComponentTest, TheNextOptionFollowsTheLastOnlyWhileEnabled) {
  Fill({L"a", L"b"});
  box_->SelectItem(L"b");
  box_->SelectNextItem();
  EXPECT_EQ(box_->GetSelectedKey(), L"a");
  EXPECT_EQ(listener_->reports, 1);

  box_->SetDisabled(false);
  box_->SelectNextItem();
  EXPECT_EQ(box_->GetSelectedKey(), L"a");
  EXPECT_EQ(listener_->reports, 1);
}

TEST_F(ComboBoxComponentTest, AnEmptyListOpensOneItemBelowTheControl) {
  const int item_height = static_cast<int>(SendMessageW(list_, CB_GETITEMHEIGHT, 0, 0));
  RECT closed{};
  GetWindowRect(list_, &closed);
  const auto dropped_height = [&] {
    SendMessageW(screen_.window, WM_COMMAND, MAKEWPARAM(box_->GetControlId(), CBN_DROPDOWN), 0);
    RECT dropped{};
    SendMessageW(list_, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    return dropped.bottom - dropped.top;
  };

  // Whether that rectangle holds the closed part too differs between systems; the difference does not.
  const int empty = dropped_height();
  Fill({L"a"});
  EXPECT_EQ(dropped_height() - empty,
            512 - (closed.bottom - closed.top + GetSystemMetrics(SM_CYEDGE) + item_height));
}

}  // namespace
}  // namespace vasko
