// Pictures of windows, for a machine that has no display to look at.
#pragma once

#include "common/util/win32.h"

#include <string>

namespace vasko::sample {

// Paints what is pending, and saves what the screen shows of the window, frame included, as a PNG file.
// Throws on failure.
void SaveScreenshot(HWND window, const std::wstring& path);

}  // namespace vasko::sample
