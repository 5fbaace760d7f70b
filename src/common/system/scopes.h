// The scopes of settings: sections of the client ini file, and prefixes of printer-data values.
#pragma once

namespace vasko {

inline constexpr wchar_t kCommonScope[] = L"common_scope";
inline constexpr wchar_t kUiScope[] = L"ui_scope";

}  // namespace vasko
