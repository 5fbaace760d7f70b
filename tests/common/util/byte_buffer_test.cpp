#include "common/util/byte_buffer.h"

#include <gtest/gtest.h>

namespace vasko {
namespace {

using namespace std::literals;

TEST(Crc, HasItsCheckValues) {
  EXPECT_EQ(ComputeCrc(AsBytes("abc")), 0xE56491DAu);
  EXPECT_EQ(ComputeCrc(AsBytes("")), 0xFFFFu);
  EXPECT_EQ(ComputeCrc({}), 0u);
  EXPECT_FALSE(CheckCrc(AsBytes(""), 0xFFFF));
}

TEST(ByteBuffer, WritesOneStampAndReadsBack) {
  ByteBuffer writer;
  ASSERT_TRUE(writer.Prepare(4));
  writer.AppendU32(0x04030201);
  writer.Finalize();
  EXPECT_TRUE(writer.AppendString(L"\x3042"));
  EXPECT_FALSE(writer.AppendString(std::wstring(65535, L'x')));
  EXPECT_TRUE(writer.AppendString(L""));
  writer.Finalize();
  const ByteView file = writer.Finalize();
  EXPECT_EQ(AsText(file.first(file.size() - 4)), "\1\2\3\4\2\0\x42\x30\0\0\1\0\0\0"sv);

  ByteBuffer reader;
  ASSERT_TRUE(reader.LoadStamped(file));
  EXPECT_EQ(reader.ReadU32(), 0x04030201u);
  EXPECT_EQ(reader.ReadString(), L"\x3042");
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.ReadString(), L"");
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_FALSE(reader.ReadU32());

  for (std::size_t bit = 0; bit < file.size() * 8; ++bit) {
    Bytes damaged(file.begin(), file.end());
    damaged[bit / 8] ^= 1 << bit % 8;
    EXPECT_FALSE(reader.LoadStamped(damaged)) << bit;
  }
  for (std::size_t size = 0; size < 8; ++size) EXPECT_FALSE(reader.LoadStamped(file.first(size))) << size;
}

TEST(ByteBuffer, RefusesDamagedStrings) {
  // No room for a count, a count of 0, no NUL, and fewer units than counted.
  for (const std::wstring_view units : {L""sv, L"\0\0"sv, L"\2xy"sv, L"\3x\0"sv}) {
    ByteBuffer buffer;
    buffer.AppendU32(1);
    buffer.AppendUnits(units);
    ByteBuffer reader;
    ASSERT_TRUE(reader.LoadStamped(buffer.Finalize()));
    reader.ReadU32();
    EXPECT_FALSE(reader.ReadString()) << units.size();
  }
}

}  // namespace
}  // namespace vasko
