// The file that caches a table of texts.
#include "common/storage/string_cache.h"

#include <gtest/gtest.h>

#include "common/storage/stamped_file.h"
#include "common/system/driver_folders.h"
#include "common/util/byte_buffer.h"
#include "tests/support/swapped_import.h"
#include "tests/support/test_host.h"

namespace vasko {
namespace {

constexpr DateTime kStamp{2024, 5, 6, 7, 8, 9};

Bytes CacheFile(std::uint32_t count, std::initializer_list<const wchar_t*> strings) {
  ByteBuffer buffer;
  buffer.AppendU32(count);
  for (const wchar_t* text : strings) buffer.AppendString(text);
  const ByteView bytes = buffer.Finalize();
  return {bytes.begin(), bytes.end()};
}

class StringCacheFile : public testing::Test {
 protected:
  TestHost host_;
  TestPrinter printer_{host_};
  StringCache cache_{L"table.dat", &host_.printer};
  const std::wstring path_ = GetUserDriverFolder(printer_.driver_name, L"_common", true) + L"table.dat";
  StringHash table_{/*keep_order=*/true};
};

TEST_F(StringCacheFile, HoldsThePairsNewestFirst) {
  table_.Set(L"key", L"replaced");
  table_.Set(L"KEY", L"2");
  table_.Set(L"key", L"1");
  ASSERT_TRUE(cache_.Save(table_, 8, kStamp, /*check_identity=*/false, L""));
  EXPECT_EQ(ReadStampedFile(path_, kStamp),
            CacheFile(2, {L"disable_id_check", L"", L"KEY", L"2", L"key", L"1"}));

  StringHash loaded(/*keep_order=*/false);
  loaded.Set(L"own", L"0");
  ASSERT_TRUE(cache_.Load(loaded, kStamp, L"any identity"));
  EXPECT_EQ(loaded.Count(), 3u);
  EXPECT_EQ(*loaded.Find(L"KEY"), L"2");
  EXPECT_FALSE(cache_.Save(loaded, 8, kStamp, false, L""));
}

TEST_F(StringCacheFile, CountsOnlyForItsTimeAndIdentity) {
  table_.Set(L"a", L"1");
  ASSERT_TRUE(cache_.Save(table_, 8192, kStamp, /*check_identity=*/true, L"X"));

  StringHash loaded(false);
  EXPECT_FALSE(cache_.Load(loaded, kStamp, L"Y"));
  EXPECT_FALSE(cache_.Load(loaded, {2024, 5, 6, 7, 8, 10}, L"X"));
  EXPECT_EQ(loaded.Count(), 0u);
  EXPECT_TRUE(cache_.Load(loaded, kStamp, L"X"));
  EXPECT_EQ(loaded.Count(), 1u);
}

TEST_F(StringCacheFile, AddsNothingWhenItIsDamaged) {
  Bytes flipped = CacheFile(1, {L"disable_id_check", L"", L"a", L"1"});
  flipped[8] ^= 1;
  ByteBuffer half_a_count;
  half_a_count.AppendUnits(L"x");
  const ByteView too_short = half_a_count.Finalize();

  for (const Bytes& file : {flipped, Bytes(too_short.begin(), too_short.end()), CacheFile(1, {}),
                            CacheFile(2, {L"disable_id_check", L"", L"a", L"1", L"b"})}) {
    ASSERT_TRUE(WriteStampedFile(path_, file, kStamp));
    EXPECT_FALSE(cache_.Load(table_, kStamp, L"")) << file.size();
    EXPECT_EQ(table_.Count(), 0u);
  }
}

TEST_F(StringCacheFile, IsNotStampedAfterAFailedWrite) {
  table_.Set(L"a", L"1");
  {
    SwappedImport<decltype(WriteFile)> disk_full("WriteFile", [](auto...) { return FALSE; });
    EXPECT_FALSE(cache_.Save(table_, 8192, kStamp, false, L""));
  }
  EXPECT_FALSE(ReadStampedFile(path_, kStamp));
}

}  // namespace
}  // namespace vasko
