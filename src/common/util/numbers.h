// Numbers as text: base 36, and decimals held as scaled integers (12.34 with two places is 1234).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vasko {

// Lower-case digits without leading zeros, so 0 is the empty text.
std::wstring ToBase36(std::uint32_t number) noexcept;

// Nothing unless the whole text is decimal digits whose number fits.
std::optional<std::uint32_t> ParseUnsigned(std::wstring_view text) noexcept;

// The user's decimal separator; '.' when it cannot be read.
wchar_t GetDecimalSeparator() noexcept;

// Reads the number that the text starts with, written with '.' or the user's separator, and rounds half away
// from zero. No number gives 0; one that does not fit gives INT32_MIN.
std::int32_t TextToScaledInt(std::wstring_view text, unsigned decimals) noexcept;

// Exactly `decimals` places behind the user's separator, no digit grouping.
std::wstring ScaledIntToText(std::int32_t value, unsigned decimals) noexcept;

}  // namespace vasko
