// The framing of stored blocks, and editing the values in one.
#include "common/storage/stream_access.h"

#include <gtest/gtest.h>

#include "common/storage/compression.h"

namespace vasko {
namespace {

Bytes Pack(std::string_view text) { return CompressBytes(AsBytes(text)).value(); }
std::string Unpack(const Bytes& block) { return std::string(AsText(DecompressBytes(block).value())); }

const Bytes kAbc = {3, 0, 0, 0, 0x78, 0x9C, 0x4B, 0x4C, 0x4A, 0x06, 0x00, 0x02, 0x4D, 0x01, 0x27};

Bytes AbcWith(std::size_t index, std::uint8_t value) {
  Bytes block = kAbc;
  block[index] = value;
  return block;
}

TEST(Compression, WritesTheLengthAndThenTheStream) {
  EXPECT_EQ(Pack("abc"), kAbc);
  EXPECT_EQ(Unpack(kAbc), "abc");
  EXPECT_EQ(Unpack(AbcWith(0, 4)), std::string("abc\0", 4));
  EXPECT_FALSE(CompressBytes({}));
}

TEST(Compression, ReadsBackTheDensestStream) {
  const Bytes zeros(8 << 20);
  EXPECT_TRUE(DecompressBytes(CompressBytes(zeros).value()) == zeros);
}

TEST(Compression, RefusesDamagedBlocks) {
  const struct {
    const char* what;
    Bytes block;
  } cases[] = {
      {"only a length", {3, 0, 0, 0}},
      {"cut short", Bytes(kAbc.begin(), kAbc.end() - 1)},
      {"wrong checksum", AbcWith(14, 0)},
      {"length too small", AbcWith(0, 2)},
      {"length beyond what the stream can yield", AbcWith(2, 1)},
  };
  for (const auto& c : cases) EXPECT_FALSE(DecompressBytes(c.block)) << c.what;
}

TEST(StreamAccess, OpensOnlyCompressedJson) {
  for (Bytes block : {Bytes(), ToBytes("{\"a\":\"b\"}"), Pack("{\"a\":"), Pack(std::string(5000, '['))}) {
    EXPECT_FALSE(StreamAccess::Create(&block));
  }
  Bytes array = Pack("[]");
  const auto access = StreamAccess::Create(&array);
  ASSERT_TRUE(access);
  EXPECT_TRUE(access->GetNames().empty());
  EXPECT_FALSE(access->SetString(L"a", L"b"));
}

TEST(StreamAccess, ReadingLeavesTheBlockAsItWas) {
  const Bytes stored = Pack(R"({"z":"a\/b","n":5,"":"nameless"})");
  Bytes block = stored;
  {
    const auto access = StreamAccess::Create(&block);
    ASSERT_TRUE(access);
    EXPECT_EQ(access->GetNames(), (std::vector<std::wstring>{L"", L"n", L"z"}));
    EXPECT_EQ(access->GetString(L"z"), L"a/b");
    for (const wchar_t* name : {L"n", L"", L"absent"}) EXPECT_EQ(access->GetString(name), L"");
    EXPECT_FALSE(access->SetString(L"", L"x"));
  }
  EXPECT_EQ(block, stored);
}

TEST(StreamAccess, WritesChangesBackInTheStoredForm) {
  Bytes block = Pack(R"({"z":"1","b":"2"})");
  auto access = StreamAccess::Create(&block);
  EXPECT_TRUE(access->SetString(L"b", L"\"/\u00E4\x01"));
  access->Flush();
  EXPECT_EQ(Unpack(block), "{\"b\":\"\\\"\\/\xC3\xA4\x01\",\"z\":\"1\"}\n");

  EXPECT_FALSE(access->SetString(L"b", L"\xD800"));
  EXPECT_TRUE(access->SetString(L"a", L"new"));
  access.reset();
  EXPECT_EQ(Unpack(block), "{\"a\":\"new\",\"b\":\"\",\"z\":\"1\"}\n");
}

}  // namespace
}  // namespace vasko
