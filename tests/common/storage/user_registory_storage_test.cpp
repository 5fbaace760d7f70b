// Per-user values and the printer records, in the real registry.
#include "common/storage/user_registory_storage.h"

#include "common/util/win32.h"

#include <gtest/gtest.h>

#include <cwchar>

#include "common/system/driver_folders.h"
#include "common/system/file_util.h"
#include "common/system/registry_util.h"
#include "tests/support/scratch.h"
#include "tests/support/swapped_import.h"
#include "tests/support/test_storage.h"

namespace vasko {
namespace {

const Bytes kValue = {1, 2, 3};

class UserRegistoryStorageTest : public testing::Test {
 protected:
  void TearDown() override { RemoveStoredData(driver_); }

  auto Open(const wchar_t* printer, const wchar_t* folder) const {
    return UserRegistoryStorage::Create(driver_, printer, folder);
  }
  void WriteAs(const wchar_t* printer, const wchar_t* folder, const wchar_t* name = L"P1") const {
    ASSERT_TRUE(Open(printer, folder)->Write(L"shortcut\\", name, kValue));
  }
  bool Holds(const std::wstring& folder) const {
    return RegistryUtil::ReadBinary(HKEY_CURRENT_USER, key_ + L'\\' + folder + L"\\shortcut", L"P1") ==
           kValue;
  }
  std::wstring Record(const std::wstring& printer) const {
    return RegistryUtil::ReadString(HKEY_CURRENT_USER, key_, L"printer_icon_code::" + printer)
        .value_or(L"none");
  }

  const std::wstring driver_ = UniqueName(L"Driver");
  const std::wstring key_ = L"SOFTWARE\\QORVA\\QORVA_DRV\\" + driver_;
};

TEST_F(UserRegistoryStorageTest, NeedsAllThreeNames) {
  EXPECT_FALSE(UserRegistoryStorage::Create(L"", L"P", L"F"));
  EXPECT_FALSE(Open(L"", L"F"));
  EXPECT_FALSE(Open(L"P", L""));
}

TEST_F(UserRegistoryStorageTest, FallsBackToAFileInTheUsersFolder) {
  const std::wstring folder = GetUserDriverFolder(driver_, L"F", false);
  ASSERT_TRUE(FileUtil::Write(folder + L"gui\\P1.json", AsBytes("file")));
  ASSERT_TRUE(FileUtil::Write(folder + L"outside.json", AsBytes("outside")));
  const auto storage = Open(L"P", L"F");

  WriteAs(L"P", L"F");
  EXPECT_EQ(storage->Read(L"shortcut\\", L"P1", L"gui", L"json"), kValue);
  EXPECT_TRUE(storage->DeleteValue(L"shortcut\\", L"P1"));
  EXPECT_EQ(storage->Read(L"shortcut\\", L"P1", L"gui", L"json"), ToBytes("file"));
  EXPECT_EQ(storage->Read(L"shortcut\\", L"P1.json", L"gui", L""), ToBytes("file"));
  EXPECT_FALSE(storage->Read(L"shortcut\\", L"P1", L"gui", L""));
  EXPECT_FALSE(storage->Read(L"shortcut\\", L"..\\outside", L"gui", L"json"));
}

TEST_F(UserRegistoryStorageTest, ReadsNoFileWithoutAFullUserFolder) {
  for (const wchar_t* data_folder : {L"", L"data"}) {
    const DataFolderWithoutRoot without_root(data_folder);
    // Where the user's folder now leads.
    WriteWholeFile(GetUserDriverFolder(driver_, L"F", false) + L"gui\\P1.json", "file");
    EXPECT_FALSE(Open(L"P", L"F")->Read(L"shortcut\\", L"P1", L"gui", L"json")) << data_folder;
  }
}

BOOL WINAPI PretendSystemAccount(LPWSTR name, LPDWORD) { return std::wcscpy(name, L"SYSTEM") != nullptr; }

TEST_F(UserRegistoryStorageTest, WritesNothingForTheSystemAccount) {
  const SwappedImport<decltype(GetUserNameW)> stand_in("GetUserNameW", PretendSystemAccount);
  EXPECT_FALSE(Open(L"P", L"F")->Write(L"shortcut\\", L"P1", kValue));
  EXPECT_FALSE(Holds(L"F"));
  EXPECT_EQ(Record(L"P"), L"none");
}

TEST_F(UserRegistoryStorageTest, DropsTheValuesOfAFolderThatItsPrinterLeft) {
  WriteAs(L"P", L"F1");
  EXPECT_TRUE(Holds(L"F1"));
  WriteAs(L"p", L"F2");
  EXPECT_FALSE(Holds(L"F1"));
  EXPECT_TRUE(Holds(L"F2"));
  EXPECT_EQ(Record(L"P"), L"F2");
}

TEST_F(UserRegistoryStorageTest, KeepsTheValuesOfAFolderInUse) {
  WriteAs(L"P", L"Dir1");
  WriteAs(L"P", L"DIR1", L"other");
  EXPECT_TRUE(Holds(L"Dir1"));

  RegistryUtil::WriteString(HKEY_CURRENT_USER, key_, L"printer_icon_code::Q", L"dir1");
  WriteAs(L"P", L"Dir2");
  EXPECT_TRUE(Holds(L"Dir1"));

  WriteAs(L"R", L"DIR1", L"other");
  EXPECT_TRUE(Holds(L"Dir1"));
  EXPECT_EQ(Record(L"Q"), L"none");
  EXPECT_EQ(Record(L"P"), L"Dir2");
}

LSTATUS WINAPI RefuseValue(HKEY, LPCWSTR, DWORD, DWORD, const BYTE*, DWORD) { return ERROR_ACCESS_DENIED; }

TEST_F(UserRegistoryStorageTest, KeepsTheRecordUntilThatWorksOnce) {
  const auto storage = Open(L"P", L"F");
  {
    const SwappedImport<decltype(RegSetValueExW)> stand_in("RegSetValueExW", RefuseValue);
    EXPECT_FALSE(storage->Write(L"shortcut\\", L"P1", kValue));
  }
  EXPECT_TRUE(storage->Write(L"shortcut\\", L"P1", kValue));
  EXPECT_EQ(Record(L"P"), L"F");

  WriteAs(L"Q", L"F");
  EXPECT_TRUE(storage->Write(L"shortcut\\", L"P1", kValue));
  EXPECT_EQ(Record(L"P"), L"none");
}

}  // namespace
}  // namespace vasko
