// A table from texts to texts that can remember in which order its keys came.
#include "common/storage/string_hash.h"

namespace vasko {

std::uint32_t StringHash::HashKey(std::wstring_view key) {
  constexpr std::uint32_t kMultiplier = 137;
  constexpr std::uint32_t kBuckets = 1987;
  std::uint32_t hash = 0;
  for (const wchar_t unit : key) hash = hash * kMultiplier + unit;
  return hash % kBuckets;
}

void StringHash::Set(std::wstring key, std::wstring value) {
  // Room first, so that no key can enter the table and miss the order.
  if (keep_order_ && order_.size() == order_.capacity()) order_.reserve(2 * order_.size() + 1);
  const auto [element, is_new] = elements_.insert_or_assign(std::move(key), std::move(value));
  if (keep_order_ && is_new) order_.push_back(&*element);
}

const std::wstring* StringHash::Find(const std::wstring& key) const {
  const auto found = elements_.find(key);
  return found == elements_.end() ? nullptr : &found->second;
}

}  // namespace vasko
