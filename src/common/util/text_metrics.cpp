// The room that a text takes in a window's font.
#include "common/util/text_metrics.h"

#include <algorithm>

#include "common/util/text.h"
#include "common/util/unique_handle.h"

namespace vasko {

SIZE MeasureTextLines(std::wstring_view text, HWND window, bool split_lines) noexcept {
  SIZE total{};
  const WindowDc dc(window);
  if (!dc) return total;
  const ScopedSelect font(dc.Get(), reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));

  const auto add = [&](std::wstring_view line) {
    SIZE size{};
    if (!GetTextExtentPoint32W(dc.Get(), line.data(), static_cast<int>(line.size()), &size)) return;
    if (size.cx > 0 && size.cy > 0) total = {std::max(total.cx, size.cx), total.cy + size.cy};
  };
  if (split_lines) {
    std::ranges::for_each(SplitString(text, L"\n", true), add);
  } else {
    add(text);
  }
  return total;
}

}  // namespace vasko
