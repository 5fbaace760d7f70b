// Whole-text tests against regular expressions.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vasko {

// Whether the ECMAScript expression matches the whole text. Throws when the expression is not valid.
// A literal, with or without a closing ".*", costs one comparison; any other pattern is compiled once.
bool MatchesPattern(std::wstring_view text, std::wstring_view pattern);

// The two groups of ^(.+)\\([^\\]+)$: the folder before the last backslash and the name behind it.
std::optional<std::pair<std::wstring, std::wstring>> MatchPathSplitPattern(std::wstring_view path) noexcept;

}  // namespace vasko
