// The cursor over the icons that can be clicked.
#pragma once

#include "common/util/win32.h"

namespace vasko {

// A move, or anything that the left or the right button does.
inline bool IsMouseMessage(UINT message) { return WM_MOUSEMOVE <= message && message <= WM_RBUTTONDBLCLK; }

inline void ShowHandCursor() { SetCursor(LoadCursorW(nullptr, IDC_HAND)); }

}  // namespace vasko
