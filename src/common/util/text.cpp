// Small transforms of wide text.
#include "common/util/text.h"

#include <algorithm>

#include "common/util/guards.h"

namespace vasko {

std::wstring ToLower(std::wstring_view text) noexcept {
  return IgnoringErrors([&] {
    std::wstring lower(text);
    for (wchar_t& c : lower) {
      if (c >= L'A' && c <= L'Z') c += L'a' - L'A';
    }
    return lower;
  });
}

std::wstring ReplaceChar(std::wstring_view text, wchar_t from, wchar_t to) noexcept {
  return IgnoringErrors([&] {
    std::wstring copy(text);
    std::ranges::replace(copy, from, to);
    return copy;
  });
}

std::wstring TruncateAtAnyOf(std::wstring_view text, std::wstring_view characters) noexcept {
  return IgnoringErrors([&] { return std::wstring(text.substr(0, text.find_first_of(characters))); });
}

std::vector<std::wstring> SplitString(std::wstring_view text, std::wstring_view delimiter,
                                      bool drop_trailing_empty) noexcept {
  return IgnoringErrors([&] {
    std::vector<std::wstring> pieces;
    for (std::size_t end; !delimiter.empty() && (end = text.find(delimiter)) != text.npos;) {
      pieces.emplace_back(text.substr(0, end));
      text.remove_prefix(end + delimiter.size());
    }
    if (!text.empty() || !drop_trailing_empty) pieces.emplace_back(text);
    return pieces;
  });
}

std::pair<std::wstring, std::wstring> SplitAtLast(std::wstring_view text, wchar_t separator) noexcept {
  return IgnoringErrors([&] {
    const std::size_t at = text.rfind(separator);
    return std::pair<std::wstring, std::wstring>(text.substr(0, at),
                                                 at == text.npos ? L"" : text.substr(at + 1));
  });
}

}  // namespace vasko
