#include "gui/screen_if.h"

#include <prsht.h>

#include "tests/gui/bare_screen.h"

namespace vasko {
namespace {

TEST(ScreenIF, ForeignUserDataIsNeverTakenForAScreen) {
  BareScreen screen;
  EXPECT_EQ(ScreenIF::FromWindow(screen.window), &screen);

  const HWND foreign =
      CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr);
  for (const LONG_PTR data : {LONG_PTR{0x1234}, GetWindowLongPtrW(screen.window, GWLP_USERDATA)}) {
    SetWindowLongPtrW(foreign, GWLP_USERDATA, data);
    EXPECT_EQ(ScreenIF::FromWindow(foreign), nullptr);
    NotifyPropertySheetChanged(foreign);
    ScreenIF::LockRedrawOf(foreign, true);
  }
  EXPECT_TRUE(screen.locks.empty());

  std::make_unique<BareScreen>()->ClaimWindow(foreign);
  EXPECT_EQ(ScreenIF::FromWindow(foreign), nullptr) << "the screen is gone";
  DestroyWindow(foreign);
}

TEST(ScreenIF, ASubScreenReachesTheSheetOfItsPage) {
  BareScreen sheet;
  BareScreen page(nullptr, 0, sheet.window);
  BareScreen sub_screen(nullptr, 0, page.window);
  sub_screen.kind = ScreenIF::kSubScreenKind;
  NotifyPropertySheetChanged(sub_screen.window);
  EXPECT_TRUE(sheet.private_messages.empty());

  page.kind = ScreenIF::kPropertyPageKind;
  PostPropertySheetApply(sub_screen.window);
  NotifyPropertySheetChanged(sub_screen.window);
  NotifyPropertySheetUnchanged(page.window);
  for (MSG posted; PeekMessageW(&posted, sheet.window, PSM_APPLY, PSM_APPLY, PM_REMOVE);)
    DispatchMessageW(&posted);

  const auto page_id = reinterpret_cast<WPARAM>(page.window);
  EXPECT_EQ(sheet.private_messages, (std::vector<std::pair<UINT, WPARAM>>{
                                        {PSM_CHANGED, page_id}, {PSM_UNCHANGED, page_id}, {PSM_APPLY, 0}}));
}

}  // namespace
}  // namespace vasko
