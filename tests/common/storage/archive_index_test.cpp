// The file that caches where an archive's entries lie.
#include "common/storage/archive_index.h"

#include <gtest/gtest.h>

#include "common/storage/stamped_file.h"
#include "common/system/file_util.h"
#include "tests/support/test_storage.h"

namespace vasko {
namespace {

using Records = std::vector<std::pair<std::wstring, EntryPosition>>;

Bytes IndexFile(std::uint32_t count, const Records& records) {
  ByteBuffer buffer;
  buffer.Prepare(64);
  buffer.AppendU32(count);
  for (const auto& [key, position] : records) {
    buffer.AppendString(key);
    buffer.AppendU32(position.offset);
    buffer.AppendU32(position.number);
  }
  const ByteView bytes = buffer.Finalize();
  return {bytes.begin(), bytes.end()};
}

class ArchiveIndexFile : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FileUtil::SetTimes(storage_.ArchivePath(), kArchiveTime));
    const auto zip = ZipArchive::Create(storage_.ArchivePath());
    ASSERT_TRUE(zip);
    a_ = zip->Entries().at(L"a.txt");
    b_ = zip->Entries().at(L"b.txt");
  }

  // What the next job reads for an entry.
  std::string ReadAfresh(const wchar_t* name) {
    storage_.Reopen();
    return std::string(AsText(storage_->ReadOnlyLayer().ReadBytes(L"", name).value_or(Bytes())));
  }

  static constexpr DateTime kArchiveTime{2024, 5, 6, 7, 8, 9};
  TestStorage storage_{{{"B.txt", "bee"}, {"a.txt", "ay"}, {"b.TXT", "second bee"}}};
  const std::wstring path_ = storage_.SharedFolder() + L"cfz_index.dat";
  EntryPosition a_{}, b_{};
};

TEST_F(ArchiveIndexFile, IsRebuiltWhenOutdatedOrDamaged) {
  const Bytes sound = IndexFile(2, {{L"a.txt", a_}, {L"b.txt", b_}});
  const Records swapped = {{L"a.txt", b_}, {L"b.txt", a_}};
  Bytes flipped = sound;
  flipped[6] ^= 1;
  const struct {
    const char* what;
    Bytes file;
    DateTime time = kArchiveTime;
  } cases[] = {
      {"one second off", IndexFile(2, swapped), {2024, 5, 6, 7, 8, 10}},
      {"changed byte", flipped},
      {"empty", {}},
      {"no records", IndexFile(0, {})},
      {"a record short", IndexFile(3, swapped)},
      {"huge count", IndexFile(0xFFFFFFFF, swapped)},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteStampedFile(path_, c.file, c.time));
    EXPECT_EQ(ReadAfresh(L"b.txt"), "bee") << c.what;
    EXPECT_EQ(ReadStampedFile(path_, kArchiveTime), sound) << c.what;
  }
}

TEST_F(ArchiveIndexFile, IsTrustedWhileItCarriesTheArchivesTime) {
  ASSERT_TRUE(
      WriteStampedFile(path_, IndexFile(3, {{L"z.z", a_}, {L"y.y", b_}, {L"z.z", b_}}), kArchiveTime));
  EXPECT_EQ(ReadAfresh(L"z.z"), "ay");
  EXPECT_EQ(ReadAfresh(L"y.y"), "bee");
  EXPECT_EQ(ReadAfresh(L"a.txt"), "");
}

TEST_F(ArchiveIndexFile, IsNotNeededWhenItCannotBeWritten) {
  ASSERT_TRUE(FileUtil::MakeDir(path_));
  EXPECT_EQ(ReadAfresh(L"a.txt"), "ay");
}

TEST_F(ArchiveIndexFile, DoesNotOutliveItsArchive) {
  EXPECT_EQ(ReadAfresh(L"a.txt"), "ay");
  ASSERT_TRUE(FileUtil::Remove(storage_.ArchivePath()));
  storage_.Reopen();
  EXPECT_FALSE(storage_->ReadOnlyLayer().Contains(L"", L"a.txt"));
}

TEST(ArchiveIndex, WritesTheStoredLayout) {
  Bytes expected = {1, 0, 0, 0, 2, 0, 'k', 0, 0, 0, 0x34, 0x12, 0, 0, 7, 0, 0, 0};
  const std::uint32_t crc = ComputeCrc(expected);
  for (const int shift : {0, 8, 16, 24}) expected.push_back(crc >> shift);
  EXPECT_EQ(ArchiveIndex().Rebuild({{L"k", {0x1234, 7}}}), expected);
}

}  // namespace
}  // namespace vasko
