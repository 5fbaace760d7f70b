// The user, the process, and the folders named after them.
#include "common/system/system_info.h"

#include "common/util/win32.h"

#include <gtest/gtest.h>

#include <cwchar>

#include "common/system/driver_folders.h"
#include "common/util/text.h"
#include "tests/support/scratch.h"
#include "tests/support/swapped_import.h"

namespace vasko {
namespace {

std::wstring Variable(const wchar_t* name) {
  wchar_t value[MAX_PATH];
  return {value, GetEnvironmentVariableW(name, value, MAX_PATH)};
}

TEST(SystemInfo, NamesTheUserAndLeavesImpersonationAlone) {
  EXPECT_FALSE(IsThreadImpersonating());
  const std::wstring domain = GetCurrentUserDomain();
  EXPECT_EQ(ToLower(domain), ToLower(Variable(L"USERDOMAIN")));

  ASSERT_TRUE(ImpersonateSelf(SecurityImpersonation));
  EXPECT_EQ(GetCurrentUserName(), Variable(L"USERNAME"));
  EXPECT_EQ(GetCurrentUserDomain(), domain);
  EXPECT_TRUE(IsThreadImpersonating());
  RevertToSelf();
}

DWORD WINAPI PretendBrowser(HMODULE, LPWSTR path, DWORD) {
  return std::wcslen(std::wcscpy(path, L"C:\\Browser\\IExplore.EXE"));
}

TEST(SystemInfo, AsksForProtectedModeOnlyInTheBrowser) {
  std::wstring library = ProgramFolder() + L"protected_browser.dll";
  std::wstring asked_for;
  const SwappedImport<decltype(LoadLibraryExW)> loader("LoadLibraryExW", [&](LPCWSTR path, HANDLE, DWORD) {
    asked_for = path;
    return LoadLibraryW(library.c_str());
  });
  EXPECT_FALSE(IsIEProtectedModeProcess());
  EXPECT_EQ(asked_for, L"");

  const SwappedImport<decltype(GetModuleFileNameW)> browser("GetModuleFileNameW", PretendBrowser);
  EXPECT_TRUE(IsIEProtectedModeProcess());
  EXPECT_EQ(ToLower(asked_for), ToLower(Variable(L"SystemRoot")) + L"\\system32\\ieframe.dll");
  EXPECT_EQ(GetModuleHandleW(library.c_str()), nullptr);
  library += L".missing";
  EXPECT_FALSE(IsIEProtectedModeProcess());
}

TEST(DriverFolders, EscapesWhatAFileNameCannotHold) {
  EXPECT_EQ(EscapeFileName(L"\t\"*/:<>?\\| x_y.\u00E9"), L"_09_22_2A_2F_3A_3C_3E_3F_5C_7C x_y.\u00E9");
}

TEST(DriverFolders, AddsNoLevelWithoutTheOnesBefore) {
  const std::wstring root = Variable(L"ProgramData") + L"\\QORVA_DRV\\";
  EXPECT_EQ(GetUserDriverFolder(L"a\\b", L"c:d", false),
            root + L"a_5Cb\\c_3Ad\\" + Variable(L"USERNAME") + L"\\");
  EXPECT_EQ(GetUserDriverFolder(L"a", kCommonFolderName, true), root + L"a\\_common\\");
  EXPECT_EQ(GetUserDriverFolder(L"a", L"", false), root + L"a\\");
  EXPECT_EQ(GetUserDriverFolder(L"", L"c", false), root);

  EXPECT_TRUE(ToLower(GetDriverDataFolder(L"")).ends_with(L"\\spool\\drivers\\w32x86\\3\\qorva_drv\\"));
  EXPECT_EQ(GetDriverDataFolder(L"a/b"), GetDriverDataFolder(L"") + L"a_2Fb\\");
}

}  // namespace
}  // namespace vasko
