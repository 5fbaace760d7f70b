// The tables of texts that the capability database packs as "a:b;c:d".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vasko {

// "\\" is a backslash, "\c" a colon and "\r" a semicolon. Every other escape is dropped.
std::wstring UnescapeField(std::wstring_view field) noexcept;

// The unescaped fields of one item. Its last ';' and whatever follows are ignored.
std::vector<std::wstring> SplitEscapedFields(std::wstring_view item) noexcept;

std::vector<std::vector<std::wstring>> ParseEscapedFieldList(std::wstring_view text) noexcept;

}  // namespace vasko
