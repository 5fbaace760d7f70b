// The table of texts behind the value categories.
#include "common/storage/string_hash.h"

#include <gtest/gtest.h>

#include <vector>

namespace vasko {
namespace {

TEST(StringHash, HashesInThirtyTwoBits) {
  EXPECT_EQ(StringHash::HashKey(L""), 0u);
  EXPECT_EQ(StringHash::HashKey(L"A"), 65u);
  // Long enough to wrap: without the wrap it would be 687.
  EXPECT_EQ(StringHash::HashKey(L"synchrocut_maxcutsize_inch"), 974u);
}

TEST(StringHash, KeepsOneEntryPerExactKeyInTheOrderOfArrival) {
  StringHash table(/*keep_order=*/true);
  table.Set(L"key", L"1");
  table.Set(L"Key", L"2");
  table.Set(L"key", L"3");
  EXPECT_EQ(table.Count(), 2u);
  EXPECT_EQ(*table.Find(L"key"), L"3");
  EXPECT_EQ(*table.Find(L"Key"), L"2");
  EXPECT_FALSE(table.Find(L"KEY"));

  std::vector<std::wstring> newest_first;
  for (const StringHash::Element* element : table.NewestFirst()) newest_first.push_back(element->first);
  EXPECT_EQ(newest_first, (std::vector<std::wstring>{L"Key", L"key"}));
  EXPECT_TRUE(StringHash(/*keep_order=*/false).NewestFirst().empty());
}

}  // namespace
}  // namespace vasko
