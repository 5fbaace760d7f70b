// Reading sound and damaged zip archives, and plain files through the same interface.
#include "common/system/file_access.h"

#include <gtest/gtest.h>

#include "common/system/file_util.h"
#include "tests/support/scratch.h"

namespace vasko {
namespace {

using Names = std::vector<std::wstring>;

// A field of a record in the central directory.
constexpr std::size_t kExternalAttributes = 38;

std::string NumberedText(std::size_t size) {
  std::string text;
  while (text.size() < size) text += std::to_string(text.size());
  return text.substr(0, size);
}

class ArchiveTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(archive_.SetPath(path_)); }

  std::string Read(const std::wstring& name) const {
    Bytes bytes = ToBytes("stale");
    return std::string(archive_.Read(name, bytes) ? AsText(bytes) : "unreadable");
  }
  void MarkAsFolder(const std::wstring& name) const {
    Bytes zip;
    ASSERT_TRUE(FileUtil::Read(path_, zip));
    zip[archive_.GetEntries().at(name).offset + kExternalAttributes] |= FILE_ATTRIBUTE_DIRECTORY;
    ASSERT_TRUE(FileUtil::Write(path_, zip));
  }

  const ScratchFolder scratch_;
  const std::wstring path_ = scratch_.Path(L"archive.zip");
  ArchiveFileAccess archive_;
};

TEST_F(ArchiveTest, ReadsByAnySpellingOfTheName) {
  WriteZip(path_, {{"Gui/Layout/A.dij", NumberedText(5000)}, {"empty", ""}});
  for (const auto name : {L"gui/layout/a.dij", L".\\Gui\\Layout\\A.dij", L"/GUI/layout/a.dij"}) {
    EXPECT_EQ(Read(name), NumberedText(5000)) << name;
  }
  EXPECT_EQ(Read(L"empty"), "");
  EXPECT_EQ(Read(L"//gui/layout/a.dij"), "unreadable");
}

TEST_F(ArchiveTest, ListsFilesOnceAndInOrder) {
  const std::string longest(259, 'z');
  WriteZip(path_, {{"gui/imgx", ""},
                   {"GUI/IMG/b", "first"},
                   {"gui/img/B", "second"},
                   {"gui/img/folder", ""},
                   {longest + "1", "too long"},
                   {longest, "longest"},
                   {"gui/img/a", ""}});
  MarkAsFolder(L"gui/img/folder");

  EXPECT_EQ(archive_.ListFiles(L""),
            (Names{L"gui/img/a", L"gui/img/b", L"gui/imgx", std::wstring(259, L'z')}));
  EXPECT_EQ(archive_.ListFiles(L".\\GUI\\img\\"), (Names{L"gui/img/a", L"gui/img/b"}));
  EXPECT_EQ(archive_.ListFiles(L"gui/img").size(), 3u);

  const EntryMap entries = archive_.GetEntries();
  Bytes bytes;
  EXPECT_TRUE(archive_.ReadAt(entries.at(L"gui/img/b"), bytes));
  EXPECT_TRUE(archive_.ReadAt(entries.at(std::wstring(259, L'z')), bytes));
  EXPECT_FALSE(archive_.ReadAt({1, 0}, bytes));
  EXPECT_EQ(AsText(bytes), "firstlongest");
}

TEST_F(ArchiveTest, AnswersStoredTimesAndChecksums) {
  WriteZip(path_, {{"digits", "123456789"}});
  EXPECT_EQ(archive_.GetWriteTime(L"Digits"), DateTime(2020, 5, 17, 10, 30, 0));
  EXPECT_EQ(archive_.GetWriteTime(L"missing"), DateTime());

  const auto zip = ZipArchive::Create(path_);
  Bytes bytes;
  EXPECT_FALSE(zip->ReadAt({1, 0}, bytes));
  EXPECT_EQ(zip->EntryCrc(L"digits"), 0xCBF43926);
  EXPECT_EQ(zip->EntryCrc(L"missing"), 0u);
  EXPECT_EQ(zip->Entries().size(), 1u);
  EXPECT_TRUE(zip->ReadEntry(L"/DIGITS", bytes));
  EXPECT_EQ(AsText(bytes), "123456789");
}

TEST_F(ArchiveTest, OpensAPathThatNoCodePageCanSpell) {
  WriteZip(path_, {{"name", "text"}});
  const std::wstring copy = scratch_.Path(L"\u65E5\u0416\u0E01\\archive.zip");
  ASSERT_TRUE(FileUtil::Copy(path_, copy, true));
  EXPECT_TRUE(archive_.SetPath(copy));
  EXPECT_FALSE(archive_.SetPath(L""));
  EXPECT_EQ(Read(L"name"), "text");
}

TEST_F(ArchiveTest, AFileThatIsNoArchiveHasOnlyItsTime) {
  const DateTime time(2020, 1, 2, 3, 4, 5);
  LocalFileAccess local;
  ASSERT_TRUE(local.Write(path_, AsBytes("no archive")));
  ASSERT_TRUE(FileUtil::SetTimes(path_, time));
  EXPECT_EQ(archive_.GetWriteTime(L""), time);
  EXPECT_EQ(archive_.GetWriteTime(L"name"), DateTime());
  EXPECT_EQ(Read(L"name"), "unreadable");
  EXPECT_TRUE(archive_.ListFiles(L"").empty());
  EXPECT_TRUE(archive_.GetEntries().empty());
}

TEST_F(ArchiveTest, DamageNeverYieldsOtherBytes) {
  const std::string text = NumberedText(300);
  WriteZip(path_, {{"name", text}});
  const EntryPosition position = archive_.GetEntries().at(L"name");
  Bytes sound;
  ASSERT_TRUE(FileUtil::Read(path_, sound));

  for (std::size_t at = 0; at < sound.size(); ++at) {
    for (const std::uint8_t flip : {0x01, 0x80}) {
      Bytes damaged = sound;
      damaged[at] ^= flip;
      ASSERT_TRUE(FileUtil::Write(path_, damaged));
      Bytes bytes = ToBytes("before ");
      const bool read = archive_.ReadAt(position, bytes);
      ASSERT_EQ(AsText(bytes), read ? "before " + text : "before ") << "byte " << at;
      const std::string by_name = Read(L"name");
      ASSERT_TRUE(by_name == text || by_name == "unreadable") << "byte " << at;
      ASSERT_LE(archive_.GetEntries().size(), 1u) << "byte " << at;
    }
  }
}

}  // namespace
}  // namespace vasko
