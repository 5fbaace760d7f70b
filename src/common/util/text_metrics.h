// The room that a text takes in a window's font.
#pragma once

#include "common/util/win32.h"

#include <string_view>

namespace vasko {

// The widest line and the sum of the line heights, in pixels. Empty lines add nothing.
SIZE MeasureTextLines(std::wstring_view text, HWND window, bool split_lines) noexcept;

}  // namespace vasko
