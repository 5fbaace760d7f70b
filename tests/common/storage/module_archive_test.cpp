// Writing entries of the plug-in repository out as files.
#include "common/storage/module_archive.h"

#include <gtest/gtest.h>

#include <future>

#include "common/system/driver_folders.h"
#include "common/system/file_util.h"
#include "common/util/unique_handle.h"
#include "tests/support/swapped_import.h"
#include "tests/support/test_host.h"
#include "tests/support/test_module.h"

namespace vasko {
namespace {

constexpr DateTime kStamp{2010, 2, 14, 9, 30, 0};

class PluginRepository : public testing::Test {
 protected:
  void Ship(const Files& entries, const DateTime& time = kStamp) {
    WriteZip(module_.RepositoryPath(), entries);
    ASSERT_TRUE(FileUtil::SetTimes(module_.RepositoryPath(), time));
  }
  // Each call is another job's.
  std::wstring Extract(const std::wstring& folder, const std::wstring& entry,
                       const std::wstring& target = {}) {
    return ModuleArchive(&host_.lock, module_.Get(), &host_.printer).Extract(folder, entry, target);
  }

  TestHost host_;
  TestPrinter printer_{host_};
  TestModule module_;
  const std::wstring common_ = GetUserDriverFolder(printer_.driver_name, L"_common", true);
  const std::wstring shared_ = common_ + L"dlz\\";
  const std::wstring driver_ = GetDriverDataFolder(printer_.driver_name);
};

TEST_F(PluginRepository, PutsLibrariesInTheDriversFolderAndTheRestInTheSharedOne) {
  Ship({{"a.dll", "a"}, {"bin/tool.exe", "tool"}, {"help/en.chm", "help"}, {"lib/b.dll", "b"}});
  const std::wstring libraries = driver_ + L"dlz20100214093000\\";
  const struct {
    std::wstring folder, entry, target, path;
    std::string content;
  } cases[] = {
      {L"", L"a.dll", L"", libraries + L"a.dll", "a"},
      {L"bin/", L"tool.exe", L"", libraries + L"bin\\tool.exe", "tool"},
      {L"", L"A.DLL", L"", shared_ + L"A.DLL", "a"},
      {L"", L"lib/b.dll", L"", shared_ + L"lib\\b.dll", "b"},
      {L"help", L"en.chm", L"ui_en.chm", shared_ + L"help\\ui_en.chm", "help"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Extract(c.folder, c.entry, c.target), c.path);
    EXPECT_EQ(ReadWholeFile(c.path), c.content);
    EXPECT_EQ(FileUtil::GetWriteTime(c.path), kStamp);
  }
  EXPECT_TRUE(FileUtil::Exists(common_ + L"dlz_index.dat"));
}

TEST_F(PluginRepository, WritesAgainOnlyWhenTheRepositorysTimeChanges) {
  Ship({{"a.dll", "old"}, {"a.txt", "old"}});
  const std::wstring old_library = Extract(L"", L"a.dll");
  Extract(L"", L"a.txt");
  Ship({{"a.dll", "new"}, {"a.txt", "new"}});
  EXPECT_EQ(ReadWholeFile(Extract(L"", L"a.txt")), "old");

  ASSERT_TRUE(FileUtil::SetTimes(module_.RepositoryPath(), {2011, 1, 2, 3, 4, 5}));
  EXPECT_EQ(ReadWholeFile(Extract(L"", L"a.txt")), "new");
  EXPECT_EQ(Extract(L"", L"a.dll"), driver_ + L"dlz20110102030405\\a.dll");
  EXPECT_EQ(ReadWholeFile(old_library), "old");
}

TEST_F(PluginRepository, AFailedWriteDoesNotPassForTheEntry) {
  Ship({{"a.txt", "content"}});
  {
    SwappedImport<decltype(WriteFile)> disk_full("WriteFile", [](auto...) { return FALSE; });
    EXPECT_EQ(Extract(L"", L"a.txt"), L"");
  }
  EXPECT_EQ(ReadWholeFile(Extract(L"", L"a.txt")), "content");
}

TEST_F(PluginRepository, JobsThatStartTogetherAllGetTheLibrary) {
  Ship({{"a.dll", std::string(8 << 20, 'a')}});
  ModuleArchive first(&host_.lock, module_.Get(), &host_.printer);
  ModuleArchive second(&host_.lock, module_.Get(), &host_.printer);
  first.Open();
  second.Open();
  // Like a loaded library, an open file cannot be written again.
  const auto load = [](ModuleArchive* archive) {
    return UniqueKernelHandle(CreateFileW(archive->Extract(L"", L"a.dll").c_str(), GENERIC_READ,
                                          FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                          nullptr));
  };
  auto other_job = std::async(std::launch::async, load, &second);
  const UniqueKernelHandle library = load(&first);
  EXPECT_TRUE(library);
  EXPECT_TRUE(other_job.get());
}

TEST_F(PluginRepository, WritesNothingOutsideItsFolders) {
  Ship({{"../out.txt", "x"}, {"a.txt", "x"}});
  EXPECT_EQ(Extract(L"..", L"out.txt"), L"");
  EXPECT_EQ(Extract(L"", L"../out.txt"), L"");
  EXPECT_EQ(Extract(L"", L"a.txt", L"..\\out.txt"), L"");
  EXPECT_FALSE(FileUtil::Exists(common_ + L"out.txt"));
}

TEST_F(PluginRepository, HasNoPathForWhatIsNotAvailable) {
  EXPECT_EQ(Extract(L"", L"a.dll"), L"");
  Ship({{"a.dll", "a"}});
  EXPECT_EQ(Extract(L"", L"missing.dll"), L"");
  EXPECT_EQ(ModuleArchive(nullptr, module_.Get(), &host_.printer).Extract(L"", L"a.dll"), L"");
  EXPECT_EQ(ModuleArchive(&host_.lock, module_.Get(), nullptr).Extract(L"", L"a.dll"), L"");
}

TEST_F(PluginRepository, OnlyItsOwnFolderNameCarriesATime) {
  EXPECT_EQ(MapArchiveFolderName(module_.Get(), L"DLZ"), L"dlz");
  Ship({{"a.dll", "a"}});
  EXPECT_EQ(MapArchiveFolderName(module_.Get(), L"DLZ"), L"dlz20100214093000");
  EXPECT_EQ(MapArchiveFolderName(module_.Get(), L"CFZ"), L"cfz");
}

}  // namespace
}  // namespace vasko
