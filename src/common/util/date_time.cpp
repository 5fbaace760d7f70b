// The text forms of a time stamp.
#include "common/util/date_time.h"

#include <cwchar>
#include <iterator>

#include "common/util/guards.h"

namespace vasko {
namespace {

std::wstring Print(const DateTime& time, const wchar_t* format) noexcept {
  wchar_t text[std::size(L"65535-65535-65535 65535:65535:65535")] = {};
  std::swprintf(text, std::size(text), format, time.year, time.month, time.day, time.hour, time.minute,
                time.second);
  return IgnoringErrors([&] { return std::wstring(text); });
}

}  // namespace

std::wstring DateTime::ToText() const noexcept { return Print(*this, L"%4d-%02d-%02d %02d:%02d:%02d"); }

std::wstring DateTime::ToCompactText() const noexcept { return Print(*this, L"%4d%02d%02d%02d%02d%02d"); }

}  // namespace vasko
