// Lists of page ranges.
#include "common/util/page_range.h"

#include <algorithm>
#include <cwctype>
#include <optional>

#include "common/util/guards.h"
#include "common/util/text.h"

namespace vasko {
namespace {

constexpr std::size_t kMostDigits = 9;

// Decimal digits with any white space around them.
std::optional<std::uint32_t> ReadPageNumber(std::wstring_view text) {
  while (!text.empty() && std::iswspace(text.front())) text.remove_prefix(1);
  while (!text.empty() && std::iswspace(text.back())) text.remove_suffix(1);
  if (text.empty() || text.size() > kMostDigits) return std::nullopt;
  std::uint32_t number = 0;
  for (const wchar_t c : text) {
    if (c < L'0' || c > L'9') return std::nullopt;
    number = number * 10 + (c - L'0');
  }
  return number;
}

}  // namespace

PageRange::PageRange(std::wstring_view text, std::uint32_t minimum, std::uint32_t maximum) noexcept
    : minimum_(minimum), maximum_(maximum) {
  Parse(text);
}

std::uint16_t PageRange::Parse(std::wstring_view text) noexcept {
  flags_ = 0;
  items_.clear();
  const auto pieces = SplitString(text, L",", false);
  for (const std::wstring& piece : pieces) {
    // Adjacent commas count as one, but a comma at either end lacks its range.
    if (piece.empty() && &piece != &pieces.front() && &piece != &pieces.back()) continue;
    if (!IgnoringErrors([&] { return AddPiece(piece); })) {
      flags_ |= kMalformed;
      items_.clear();
      break;
    }
  }
  std::ranges::sort(items_);
  return flags_;
}

// False when the piece is neither a page nor two pages joined by a dash.
bool PageRange::AddPiece(std::wstring_view piece) {
  const std::size_t dash = piece.find(L'-');
  const auto from = ReadPageNumber(piece.substr(0, dash));
  const auto to = dash == piece.npos ? from : ReadPageNumber(piece.substr(dash + 1));
  if (!from || !to) return false;

  const Item item = std::minmax({Clamp(*from), Clamp(*to)});
  if (std::ranges::any_of(items_, [&](const Item& kept) { return RangesOverlap(kept, item); })) {
    flags_ |= kOverlap;
  } else if (item.first != 0) {
    items_.push_back(item);
  }
  return true;
}

std::uint32_t PageRange::Clamp(std::uint32_t number) noexcept {
  const std::uint32_t moved = number < minimum_ ? minimum_ : std::min(number, maximum_);
  if (moved != number) flags_ |= kClamped;
  return moved;
}

std::wstring PageRange::ToText() const noexcept {
  return IgnoringErrors([&] {
    std::wstring text;
    for (const auto& [first, last] : items_) {
      if (!text.empty()) text += L", ";
      text += std::to_wstring(first);
      if (last != first) text += L'-' + std::to_wstring(last);
    }
    return text;
  });
}

bool RangesOverlap(const PageRange::Item& a, const PageRange::Item& b) noexcept {
  return a.first <= b.second && b.first <= a.second;
}

std::wstring NormalizePageRanges(std::wstring_view text, std::uint32_t minimum,
                                 std::uint32_t maximum) noexcept {
  return PageRange(text, minimum, maximum).ToText();
}

}  // namespace vasko
