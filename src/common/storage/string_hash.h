// A table from texts to texts that can remember in which order its keys came.
#pragma once

#include <cstdint>
#include <ranges>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vasko {

// Keys are compared exactly, case included.
class StringHash {
 public:
  using Element = std::pair<const std::wstring, std::wstring>;

  explicit StringHash(bool keep_order) : keep_order_(keep_order) {}
  StringHash(const StringHash&) = delete;
  StringHash& operator=(const StringHash&) = delete;

  static std::uint32_t HashKey(std::wstring_view key);

  // A key that is set again takes the new value and keeps its place in the order.
  void Set(std::wstring key, std::wstring value);
  // Null for an unknown key.
  const std::wstring* Find(const std::wstring& key) const;
  std::uint32_t Count() const { return elements_.size(); }

  bool KeepsOrder() const { return keep_order_; }
  // Pointers to the elements; none unless the order is kept.
  auto NewestFirst() const { return std::views::reverse(order_); }

 private:
  struct Hasher {
    std::size_t operator()(const std::wstring& key) const { return HashKey(key); }
  };

  bool keep_order_;
  std::unordered_map<std::wstring, std::wstring, Hasher> elements_;
  std::vector<const Element*> order_;
};

}  // namespace vasko
