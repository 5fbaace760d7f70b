// A time stamp to the second, in whatever time zone its maker chose.
#pragma once

#include "common/util/win32.h"

#include <cstdint>
#include <string>

namespace vasko {

struct DateTime {
  // No known time: 0000-01-01 00:00:00.
  constexpr DateTime() = default;
  constexpr DateTime(std::uint16_t year, std::uint16_t month, std::uint16_t day, std::uint16_t hour,
                     std::uint16_t minute, std::uint16_t second)
      : year(year), month(month), day(day), hour(hour), minute(minute), second(second) {}
  explicit constexpr DateTime(const SYSTEMTIME& time)
      : DateTime(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond) {}

  bool operator==(const DateTime&) const = default;

  SYSTEMTIME ToSystemTime() const { return {year, month, 0, day, hour, minute, second, 0}; }
  // "2024-05-06 07:08:09". A short year is padded with blanks.
  std::wstring ToText() const noexcept;
  // "20240506070809".
  std::wstring ToCompactText() const noexcept;

  std::uint16_t year = 0;
  std::uint16_t month = 1;
  std::uint16_t day = 1;
  std::uint16_t hour = 0;
  std::uint16_t minute = 0;
  std::uint16_t second = 0;
};

}  // namespace vasko
