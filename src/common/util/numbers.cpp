// Numbers as text. The C runtime's locale belongs to the application, so nothing here relies on it.
#include "common/util/numbers.h"

#include "common/util/win32.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwctype>

#include "common/util/guards.h"

namespace vasko {
namespace {

// The decimal number that the text starts with, behind any blanks; 0 when there is none.
double ReadLeadingNumber(std::wstring_view text) {
  while (!text.empty() && std::iswspace(text.front())) text.remove_prefix(1);
  const bool negative = text.starts_with(L'-');
  if (negative || text.starts_with(L'+')) text.remove_prefix(1);
  if (text.starts_with(L'-')) return 0;

  text = text.substr(0, text.find_first_not_of(L"0123456789.eE+-"));
  const std::string ascii(text.begin(), text.end());
  double number = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), number);
  if (error == std::errc::result_out_of_range) {
    const std::string_view read(ascii.data(), end);
    const bool has_exponent = read.find_first_of("eE") != read.npos;
    const bool tiny =
        has_exponent ? read.find('-') != read.npos : read.find('.') < read.find_first_of("123456789");
    number = tiny ? 0 : HUGE_VAL;
  }
  return negative ? -number : number;
}

}  // namespace

std::wstring ToBase36(std::uint32_t number) noexcept {
  return IgnoringErrors([&] {
    std::wstring digits;
    for (; number > 0; number /= 36) digits += L"0123456789abcdefghijklmnopqrstuvwxyz"[number % 36];
    std::ranges::reverse(digits);
    return digits;
  });
}

std::optional<std::uint32_t> ParseUnsigned(std::wstring_view text) noexcept {
  if (text.empty()) return std::nullopt;
  std::uint64_t number = 0;
  for (const wchar_t digit : text) {
    if (digit < L'0' || digit > L'9') return std::nullopt;
    number = number * 10 + (digit - L'0');
    if (number > UINT32_MAX) return std::nullopt;
  }
  return static_cast<std::uint32_t>(number);
}

wchar_t GetDecimalSeparator() noexcept {
  return IgnoringErrors(L'.', [] {
    const LCID locale = GetUserDefaultLCID();
    const int size = GetLocaleInfoW(locale, LOCALE_SDECIMAL, nullptr, 0);
    if (size <= 1) return L'.';
    std::wstring separator(size, L'\0');
    return GetLocaleInfoW(locale, LOCALE_SDECIMAL, separator.data(), size) > 1 ? separator.front() : L'.';
  });
}

std::int32_t TextToScaledInt(std::wstring_view text, unsigned decimals) noexcept {
  return IgnoringErrors([&]() -> std::int32_t {
    std::wstring copy(text);
    if (const std::size_t at = copy.find(GetDecimalSeparator()); at != copy.npos) copy[at] = L'.';
    // Volatile, so that each step is rounded to a double: with the FPU's extra bits 1.45 would scale to 14.
    volatile double number = ReadLeadingNumber(copy);
    for (; decimals > 0 && number != 0 && std::isfinite(number); --decimals) number = number * 10;
    number = number + (number > 0 ? 0.5 : -0.5);
    return std::abs(number) < INT32_MAX + 1.0 ? static_cast<std::int32_t>(number) : INT32_MIN;
  });
}

std::wstring ScaledIntToText(std::int32_t value, unsigned decimals) noexcept {
  return IgnoringErrors([&] {
    std::wstring text = std::to_wstring(std::abs(std::int64_t{value}));
    if (decimals > 0) {
      if (text.size() <= decimals) text.insert(0, decimals - text.size() + 1, L'0');
      text.insert(text.size() - decimals, 1, GetDecimalSeparator());
    }
    return value < 0 ? L'-' + text : text;
  });
}

}  // namespace vasko
