// Lists of preset names: taking names out, and putting them in a given order.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace vasko::Shortcut {

using Names = std::vector<std::wstring>;
// The first position of each name in a list.
using OrderMap = std::map<std::wstring, std::size_t>;

inline bool Contains(const Names& list, const std::wstring& name) {
  return std::ranges::find(list, name) != list.end();
}

inline void AppendNames(Names& list, const Names& more) { list.insert(list.end(), more.begin(), more.end()); }

// Removes every occurrence.
inline void RemoveNames(Names& list, const Names& names) {
  std::erase_if(list, [&](const std::wstring& name) { return Contains(names, name); });
}

inline Names SubtractNames(Names list, const Names& names) {
  RemoveNames(list, names);
  return list;
}

inline OrderMap BuildOrderMap(const Names& order) {
  OrderMap positions;
  for (std::size_t i = 0; i < order.size(); ++i) positions.emplace(order[i], i);
  return positions;
}

// Names that the order lacks come after all that it has.
struct CompareByOrder {
  bool operator()(const std::wstring& first, const std::wstring& second) const {
    const auto a = positions.find(first);
    const auto b = positions.find(second);
    return a != positions.end() && (b == positions.end() || a->second < b->second);
  }

  const OrderMap& positions;
};

inline void SortByOrder(Names& list, const Names& order) {
  std::ranges::stable_sort(list, CompareByOrder{BuildOrderMap(order)});
}

}  // namespace vasko::Shortcut
