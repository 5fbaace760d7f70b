// The guarded file operations, on real files and mutexes.
#include "common/system/file_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <set>

#include "common/system/path_lock.h"
#include "common/system/path_text.h"
#include "common/util/guards.h"
#include "tests/support/scratch.h"
#include "tests/support/swapped_import.h"

namespace vasko {
namespace {

class FileUtilTest : public testing::Test {
 protected:
  std::wstring At(const std::wstring& name) const { return scratch_.Path(name); }
  void Put(const std::wstring& name, std::string_view text) const {
    ASSERT_TRUE(FileUtil::Write(At(name), AsBytes(text)));
  }
  std::string Get(const std::wstring& name) const {
    Bytes bytes;
    return std::string(FileUtil::Read(At(name), bytes) ? AsText(bytes) : "unreadable");
  }

 private:
  ScratchFolder scratch_;
};

template <class Body>
UniqueKernelHandle StartThread(Body& body) {
  struct Thunk {
    static DWORD WINAPI Run(void* context) { return (*static_cast<Body*>(context))(); }
  };
  return UniqueKernelHandle(CreateThread(nullptr, 0, Thunk::Run, &body, 0, nullptr));
}

TEST_F(FileUtilTest, ReadsRanges) {
  Put(L"a\\b\\file", "a much longer text");
  Put(L"a\\b\\file", "012345");
  Put(L"empty", "");
  const struct {
    const wchar_t* name;
    std::uint64_t offset;
    std::uint32_t max_bytes;
    bool succeeds;
    const char* expected;
  } cases[] = {{L"a\\b\\file", 0, FileUtil::kWholeFile, true, "012345"},
               {L"a\\b\\file", 2, 3, true, "234"},
               {L"a\\b\\file", 5, 9, true, "5"},
               {L"a\\b\\file", 6, 9, false, ""},
               {L"a\\b\\file", 0x100000001, 9, false, ""},
               {L"a\\b\\file", 0, 0, true, "before"},
               {L"empty", 0, 9, true, "before"},
               {L"missing", 0, 9, false, ""}};
  for (const auto& c : cases) {
    Bytes out = ToBytes("before");
    EXPECT_EQ(FileUtil::Read(At(c.name), out, c.offset, c.max_bytes), c.succeeds) << c.name << c.offset;
    EXPECT_EQ(AsText(out), c.expected) << c.name << c.offset;
  }
}

BOOL WINAPI WriteAllButOne(HANDLE, LPCVOID, DWORD size, LPDWORD written, LPOVERLAPPED) {
  *written = size - 1;
  return TRUE;
}

TEST_F(FileUtilTest, ShortWriteIsAFailure) {
  const bool written = [&] {
    const SwappedImport<decltype(WriteFile)> stand_in("WriteFile", WriteAllButOne);
    return FileUtil::Write(At(L"file"), AsBytes("text"));
  }();
  EXPECT_FALSE(written);
}

TEST_F(FileUtilTest, ReplaceKeepsTheOldContentUntilTheNewIsWhole) {
  Put(L"file", "old");
  {
    const SwappedImport<decltype(MoveFileExW)> refuse("MoveFileExW",
                                                      [](LPCWSTR, LPCWSTR, DWORD) { return FALSE; });
    EXPECT_FALSE(FileUtil::Replace(At(L"file"), AsBytes("new")));
  }
  EXPECT_EQ(Get(L"file"), "old");
  EXPECT_FALSE(FileUtil::Exists(At(L"file~")));

  EXPECT_TRUE(FileUtil::Replace(At(L"file"), AsBytes("new")));
  EXPECT_EQ(Get(L"file"), "new");
  EXPECT_TRUE(FileUtil::Replace(At(L"new\\folder\\file"), {}));
  EXPECT_EQ(Get(L"new\\folder\\file"), "");
}

TEST_F(FileUtilTest, ExistsWantsTheExactName) {
  Put(L"dir\\file.txt", "x");
  for (const auto name : {L"dir", L"dir\\FILE.TXT"}) EXPECT_TRUE(FileUtil::Exists(At(name))) << name;
  for (const auto name : {L"dir\\*.txt", L"dir/file.txt", L"dir\\other"}) {
    EXPECT_FALSE(FileUtil::Exists(At(name))) << name;
  }
  EXPECT_FALSE(FileUtil::DirectoryExists(At(L"dir\\file.txt")));
}

TEST_F(FileUtilTest, MakeDirSaysWhetherTheFolderExists) {
  EXPECT_TRUE(FileUtil::MakeDir(At(L"x\\y\\z")));
  EXPECT_TRUE(FileUtil::DirectoryExists(At(L"x\\y\\z")));
  EXPECT_TRUE(FileUtil::MakeDir(At(L"x\\y\\")));
  Put(L"file", "x");
  EXPECT_FALSE(FileUtil::MakeDir(At(L"file")));
  EXPECT_FALSE(FileUtil::MakeDir(At(L"file\\below")));
  EXPECT_FALSE(FileUtil::MakeDir(L""));
}

TEST_F(FileUtilTest, ListsCopiesAndRemovesATree) {
  Put(L"src\\a", "new a");
  Put(L"src\\sub\\b", "new b");
  ASSERT_TRUE(FileUtil::MakeDir(At(L"src\\hollow")));
  Put(L"dst\\a", "old a");

  auto files = FileUtil::ListFiles(At(L"src\\"));
  std::ranges::sort(files);
  const std::wstring source = ReplaceSeparators(At(L"src\\"), L'/');
  EXPECT_EQ(files, (std::vector{source + L"a", source + L"sub/b"}));
  Put(L"src.txt", "a sibling whose name begins like the folder's");
  EXPECT_TRUE(FileUtil::ListFiles(At(L"src")).empty());
  EXPECT_EQ(FileUtil::ListFiles(source).size(), 2u);

  EXPECT_FALSE(FileUtil::CopyDir(At(L"src"), At(L"dst"), false));
  EXPECT_EQ(Get(L"dst\\a"), "old a");
  EXPECT_EQ(Get(L"dst\\sub\\b"), "new b");
  EXPECT_TRUE(FileUtil::CopyDir(At(L"src"), At(L"dst"), true));
  EXPECT_EQ(Get(L"dst\\a"), "new a");
  EXPECT_FALSE(FileUtil::Exists(At(L"dst\\hollow")));

  EXPECT_TRUE(FileUtil::CopyDir(At(L"src\\hollow"), At(L"dst"), true));
  EXPECT_FALSE(FileUtil::CopyDir(At(L"src\\a"), At(L"dst"), true));
  EXPECT_FALSE(FileUtil::CopyDir(At(L"missing"), At(L"dst"), true));

  EXPECT_TRUE(FileUtil::RemoveDir(At(L"src")));
  EXPECT_FALSE(FileUtil::Exists(At(L"src")));
  EXPECT_FALSE(FileUtil::RemoveDir(At(L"src")));
}

TEST_F(FileUtilTest, AnEmptyPathIsNotTheCurrentFolder) {
  Put(L"current\\keep", "keep");
  Put(L"other\\file", "other");
  wchar_t before[MAX_PATH];
  ASSERT_NE(GetCurrentDirectoryW(MAX_PATH, before), 0u);
  ASSERT_TRUE(SetCurrentDirectoryW(At(L"current").c_str()));
  const ScopeExit restore([&] { SetCurrentDirectoryW(before); });

  EXPECT_TRUE(FileUtil::ListFiles(L"").empty());
  EXPECT_FALSE(FileUtil::CopyDir(L"", At(L"other"), true));
  EXPECT_FALSE(FileUtil::CopyDir(At(L"other"), L"", true));
  EXPECT_FALSE(FileUtil::RemoveDir(L""));
  EXPECT_EQ(FileUtil::ListFiles(At(L"")).size(), 2u);
}

DWORD WINAPI AttributesWithLinks(LPCWSTR path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(path, GetFileExInfoStandard, &data)) return INVALID_FILE_ATTRIBUTES;
  return data.dwFileAttributes | (LastPathComponent(path) == L"link" ? FILE_ATTRIBUTE_REPARSE_POINT : 0);
}

// Wine cannot make a junction, so a plain folder is made to look like one.
TEST_F(FileUtilTest, RemoveDirDoesNotEnterALink) {
  Put(L"tree\\link\\precious", "precious");
  Put(L"tree\\plain\\file", "x");
  const SwappedImport<decltype(GetFileAttributesW)> stand_in("GetFileAttributesW", AttributesWithLinks);
  for (const auto name : {L"tree", L"tree\\link", L"tree\\link\\", L"tree\\link/"}) {
    FileUtil::RemoveDir(At(name));
    EXPECT_EQ(Get(L"tree\\link\\precious"), "precious") << name;
  }
  EXPECT_FALSE(FileUtil::Exists(At(L"tree\\plain")));
}

TEST_F(FileUtilTest, KeepsTimesInUtc) {
  const DateTime time(2010, 2, 14, 9, 30, 1);
  Put(L"file", "x");
  ASSERT_TRUE(FileUtil::SetTimes(At(L"file"), time));
  EXPECT_EQ(FileUtil::GetWriteTime(At(L"file")), time);
  EXPECT_EQ(FileUtil::TryGetWriteTime(At(L"file")), time);
  EXPECT_FALSE(FileUtil::SetTimes(At(L"file"), DateTime()));

  EXPECT_FALSE(FileUtil::SetTimes(At(L"missing"), time));
  EXPECT_EQ(FileUtil::GetWriteTime(At(L"missing")), DateTime(1601, 1, 1, 0, 0, 0));
  EXPECT_EQ(FileUtil::TryGetWriteTime(At(L"missing")), std::nullopt);
}

BOOL WINAPI TwoHoursEast(const FILETIME* utc, FILETIME* local) {
  *local = std::bit_cast<FILETIME>(std::bit_cast<std::uint64_t>(*utc) + 2 * 3600 * 10'000'000ull);
  return TRUE;
}

TEST_F(FileUtilTest, LocalWriteTimeFollowsTheTimeZone) {
  Put(L"file", "x");
  ASSERT_TRUE(FileUtil::SetTimes(At(L"file"), DateTime(2010, 2, 14, 23, 30, 0)));
  const SwappedImport<decltype(FileTimeToLocalFileTime)> stand_in("FileTimeToLocalFileTime", TwoHoursEast);
  EXPECT_EQ(FileUtil::GetLocalWriteTime(At(L"file")), DateTime(2010, 2, 15, 1, 30, 0));
}

TEST_F(FileUtilTest, DoesNothingWithoutItsMutex) {
  Put(L"file", "kept");
  {
    // An object of another kind takes the mutex's name.
    const std::wstring name = L"Global\\" + ReplaceSeparators(At(L"file"), L'/');
    const UniqueKernelHandle event(CreateEventW(nullptr, FALSE, FALSE, name.c_str()));
    Bytes out = ToBytes("before");
    EXPECT_FALSE(FileUtil::Read(At(L"file"), out));
    EXPECT_EQ(AsText(out), "before");
    EXPECT_FALSE(FileUtil::Write(At(L"file"), {}));
    EXPECT_FALSE(FileUtil::Remove(At(L"file")));
    EXPECT_FALSE(FileUtil::Copy(At(L"file"), At(L"copy"), true));
    EXPECT_EQ(FileUtil::GetWriteTime(At(L"file")), DateTime());
  }
  EXPECT_EQ(Get(L"file"), "kept");

  ASSERT_TRUE(FileUtil::MakeDir(At(L"there")));
  for (const wchar_t* folder : {L"there", L"missing"}) {
    const std::wstring name = L"Global\\" + ReplaceSeparators(At(folder), L'/');
    const UniqueKernelHandle event(CreateEventW(nullptr, FALSE, FALSE, name.c_str()));
    EXPECT_EQ(FileUtil::MakeDir(At(folder)), folder == std::wstring_view(L"there")) << folder;
  }
  EXPECT_FALSE(FileUtil::DirectoryExists(At(L"missing")));
}

TEST_F(FileUtilTest, TakesOverAnAbandonedMutex) {
  const UniqueKernelHandle mutex = FileUtil::OpenPathMutex(ReplaceSeparators(At(L"file"), L'/'));
  auto abandon = [&] { return WaitForSingleObject(mutex.Get(), 0); };
  WaitForSingleObject(StartThread(abandon).Get(), INFINITE);
  EXPECT_TRUE(FileUtil::Write(At(L"file"), AsBytes("x")));
}

TEST_F(FileUtilTest, OppositeCopiesDoNotWaitForEachOther) {
  Put(L"a", "same");
  Put(L"b", "same");
  const auto copy_often = [&](const wchar_t* source, const wchar_t* target) {
    for (int round = 0; round < 200; ++round) EXPECT_TRUE(FileUtil::Copy(At(source), At(target), true));
    return 0;
  };
  auto forth = [&] { return copy_often(L"a", L"b"); };
  auto back = [&] { return copy_often(L"b", L"a"); };
  const UniqueKernelHandle threads[] = {StartThread(forth), StartThread(back)};
  for (const auto& thread : threads) ASSERT_EQ(WaitForSingleObject(thread.Get(), 30'000), WAIT_OBJECT_0);
}

TEST_F(FileUtilTest, NeverSeesHalfOfWhatAnotherProcessWrites) {
  const std::wstring path = At(L"shared");
  ASSERT_TRUE(FileUtil::Write(path, Bytes(1024, 1)));
  std::wstring command = L'"' + ProgramFolder() + L"file_rewriter.exe\" \"" + path + L'"';
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION started;
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                             &started));
  const UniqueKernelHandle writer(started.hProcess), writer_thread(started.hThread);

  int torn = 0;
  std::set<std::size_t> sizes_seen;
  while (WaitForSingleObject(writer.Get(), 0) == WAIT_TIMEOUT) {
    Bytes bytes;
    const bool read = FileUtil::Read(path, bytes) && !bytes.empty();
    if (!read || bytes != Bytes(bytes[0] * 1024, bytes[0])) ++torn;
    sizes_seen.insert(bytes.size());
  }
  DWORD exit_code = 1;
  GetExitCodeProcess(writer.Get(), &exit_code);
  EXPECT_EQ(exit_code, 0u) << "a write failed";
  EXPECT_EQ(torn, 0);
  EXPECT_GT(sizes_seen.size(), 2u) << "the two never ran side by side";
}

}  // namespace
}  // namespace vasko
