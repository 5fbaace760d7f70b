#include "gui/dialog_units.h"

#include <gtest/gtest.h>

namespace vasko {
namespace {

HWND CreateEmptyDialog(WORD points) {
  alignas(DWORD) const struct {
    DLGTEMPLATE header;
    WORD menu, window_class, title, points;
    wchar_t face[7];
  } layout{{WS_POPUP | DS_SETFONT, 0, 0, 0, 0, 10, 10}, 0, 0, 0, points, L"Tahoma"};
  return CreateDialogIndirectParamW(nullptr, &layout.header, nullptr, nullptr, 0);
}

TEST(DialogUnits, OnlyTheFirstDialogSetsTheScale) {
  const HWND usual = CreateEmptyDialog(8);
  const HWND large = CreateEmptyDialog(16);
  EXPECT_EQ(DialogUnits::Measure(GetDesktopWindow()), DialogUnits::kReference);
  RECT cell{0, 0, 4, 8};
  MapDialogRect(usual, &cell);

  DialogUnits::Init(usual);
  DialogUnits::Init(large);
  EXPECT_EQ(DialogUnits::ToPixelsX(60), 10 * cell.right);
  EXPECT_EQ(DialogUnits::ToPixelsY(130), 10 * cell.bottom);
  DestroyWindow(usual);
  DestroyWindow(large);
}

}  // namespace
}  // namespace vasko
