// Small transforms of wide text. Nothing here throws.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vasko {

// Only A to Z change, whatever locale the application has chosen: archive index keys and folder names are
// lowered with it, and every process that prints must arrive at the same ones.
std::wstring ToLower(std::wstring_view text) noexcept;

std::wstring ReplaceChar(std::wstring_view text, wchar_t from, wchar_t to) noexcept;

// The text before the first character that is one of `characters`.
std::wstring TruncateAtAnyOf(std::wstring_view text, std::wstring_view characters) noexcept;

// Empty pieces are kept, so an empty text is one empty piece, or none when the trailing one is dropped.
std::vector<std::wstring> SplitString(std::wstring_view text, std::wstring_view delimiter,
                                      bool drop_trailing_empty) noexcept;

// What stands before and after the last separator; (text, "") when there is none.
std::pair<std::wstring, std::wstring> SplitAtLast(std::wstring_view text, wchar_t separator) noexcept;

}  // namespace vasko
