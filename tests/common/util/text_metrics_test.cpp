#include "common/util/text_metrics.h"

#include <gtest/gtest.h>

#include "common/util/guards.h"
#include "common/util/unique_handle.h"

namespace vasko {
namespace {

TEST(TextMetrics, AddsTheLinesThatHaveTextInTheWindowsFont) {
  const LOGFONTW description{40, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, L"Tahoma"};
  const UniqueFont font(CreateFontIndirectW(&description));
  const HWND window =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(window);
  const ScopeExit destroy([&] { DestroyWindow(window); });
  const SIZE in_system_font = MeasureTextLines(L"the widest", window, false);
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), 0);

  const SIZE line = MeasureTextLines(L"the widest", window, false);
  EXPECT_GT(line.cy, in_system_font.cy);
  const SIZE lines = MeasureTextLines(L"the widest\n\nb\n", window, true);
  EXPECT_EQ(lines.cx, line.cx);
  EXPECT_EQ(lines.cy, 2 * line.cy);
  EXPECT_EQ(MeasureTextLines(L"a\nb", window, false).cy, line.cy);
}

}  // namespace
}  // namespace vasko
