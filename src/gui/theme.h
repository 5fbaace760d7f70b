// Visual styles where the application has them, and the high-contrast test.
#pragma once

#include "common/util/win32.h"

#include <uxtheme.h>

#include "common/util/unique_handle.h"

namespace vasko {

// UxTheme is loaded for the length of each call. Without it, or without version 6 of the common controls,
// the functions fail quietly and the screens stay unthemed.
namespace ThemeApi {

inline constexpr int kFirstThemedComCtlVersion = 6;

// The major version of the common controls that windows created now would get; 0 when unknown.
int GetComCtlVersion();

bool EnableDialogTexture(HWND window);

// A pattern brush that continues the themed background of `tab` behind `target`; may be empty.
UniqueBrush CreateThemedBackgroundBrush(HWND tab, HWND target, const wchar_t* class_list, int part,
                                        int state);

HRESULT GetThemeMargins(HWND window, const wchar_t* class_list, HDC dc, int part, int state, int property,
                        RECT* rect, MARGINS* margins);

}  // namespace ThemeApi

bool IsHighContrast();

}  // namespace vasko
