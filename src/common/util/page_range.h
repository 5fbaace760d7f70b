// Lists of page ranges, such as "1-3, 5".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vasko {

class PageRange {
 public:
  // The first and the last page.
  using Item = std::pair<std::uint32_t, std::uint32_t>;

  // Flags of Parse.
  static constexpr std::uint16_t kMalformed = 1;  // A piece is no range, which empties the list.
  static constexpr std::uint16_t kOverlap = 2;    // A range that overlaps an earlier one was dropped.
  static constexpr std::uint16_t kClamped = 4;    // A number was moved into the bounds.

  PageRange(std::wstring_view text, std::uint32_t minimum, std::uint32_t maximum) noexcept;

  std::uint16_t Parse(std::wstring_view text) noexcept;
  std::uint32_t Clamp(std::uint32_t number) noexcept;
  std::wstring ToText() const noexcept;

  // Ascending, and no two overlap.
  const std::vector<Item>& Items() const { return items_; }
  std::uint16_t Flags() const { return flags_; }

 private:
  bool AddPiece(std::wstring_view piece);

  std::vector<Item> items_;
  std::uint32_t minimum_;
  std::uint32_t maximum_;
  std::uint16_t flags_ = 0;
};

bool RangesOverlap(const PageRange::Item& a, const PageRange::Item& b) noexcept;

// Empty when the text is no list of ranges.
std::wstring NormalizePageRanges(std::wstring_view text, std::uint32_t minimum,
                                 std::uint32_t maximum) noexcept;

}  // namespace vasko
