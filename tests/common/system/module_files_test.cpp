// Libraries, their version resources and the client ini file beside them.
#include <gtest/gtest.h>

#include "common/system/client_ini.h"
#include "common/system/dll_file.h"
#include "common/system/file_util.h"
#include "common/system/file_version.h"
#include "common/system/system_info.h"
#include "tests/support/scratch.h"

namespace vasko {
namespace {

class ModuleFilesTest : public testing::Test {
 protected:
  std::wstring PlaceLibrary(const std::wstring& name) const {
    EXPECT_TRUE(FileUtil::Copy(ProgramFolder() + L"protected_browser.dll", folder_ + name, true));
    return folder_ + name;
  }
  UniqueModule LoadAs(const std::wstring& name) const {
    return UniqueModule(LoadLibraryW(PlaceLibrary(name).c_str()));
  }

  const ScratchFolder scratch_;
  const std::wstring folder_ = scratch_.Path(L"drv.v1\\");
};

TEST_F(ModuleFilesTest, NamesTheClientIniAfterTheModule) {
  const struct {
    const wchar_t *module, *ini;
  } cases[] = {{L"xyzab.dll", L"xyzcl.ini"},
               {L"abc.dll", L"acl.ini"},
               {L"x.y.ab.dll", L"x.y.cl.ini"},
               {L"ab.dll", L"qorvelcl.ini"},
               {L"dotless.", L"qorvelcl.ini"}};  // Windows drops the dot, and then appends no ".dll".
  for (const auto& c : cases) EXPECT_EQ(ClientIni::GetPath(LoadAs(c.module).Get()), folder_ + c.ini);
  EXPECT_EQ(ClientIni::GetPath(nullptr), L"");
}

TEST_F(ModuleFilesTest, FindsTheArchivesThroughTheClientIni) {
  const UniqueModule library = LoadAs(L"xyzab.dll");
  const HMODULE module = library.Get();
  EXPECT_EQ(GetModuleArchivePath(module, ArchiveKind::Module), folder_);

  ASSERT_TRUE(FileUtil::Write(folder_ + L"xyzcl.ini",
                              AsBytes("[common_scope]\r\nArchive_FileName=a.cfz\r\n"
                                      "Plugin_Repository_Filename=b.dlz\r\nMachineImage_FileName=wrong\r\n"
                                      "[ui_scope]\r\nMachineImage_FileName=c.img\r\nLong=" +
                                      std::string(300, 'x'))));
  EXPECT_EQ(GetModuleArchivePath(module, ArchiveKind::Module), folder_ + L"a.cfz");
  EXPECT_EQ(GetModuleArchivePath(module, ArchiveKind::PluginRepository), folder_ + L"b.dlz");
  EXPECT_EQ(GetModuleArchivePath(module, ArchiveKind::MachineImage), folder_ + L"c.img");
  EXPECT_EQ(GetModuleArchivePath(nullptr, ArchiveKind::Module), L"");
  EXPECT_EQ(ClientIni::GetValue(module, L"Long", kUiScope), std::wstring(259, L'x'));
}

TEST_F(ModuleFilesTest, DllFileLoadsOnFirstUseAndFreesAtTheEnd) {
  const std::wstring path = PlaceLibrary(L"late.dll");
  auto dll = DllFile::Create(path.c_str(), /*defer=*/true);
  ASSERT_TRUE(dll);
  EXPECT_FALSE(GetModuleHandleW(path.c_str()));
  EXPECT_TRUE(dll->GetProc("IEIsProtectedModeProcess"));
  EXPECT_FALSE(dll->GetProc("Missing"));
  EXPECT_TRUE(GetModuleHandleW(path.c_str()));
  dll.reset();
  EXPECT_FALSE(GetModuleHandleW(path.c_str()));

  const std::wstring missing = folder_ + L"missing.dll";
  EXPECT_FALSE(DllFile::Create(nullptr, true));
  EXPECT_FALSE(DllFile::Create(missing.c_str(), false));
  EXPECT_FALSE(DllFile::Create(missing.c_str(), true)->GetProc("Any"));
}

TEST_F(ModuleFilesTest, FileVersionReadsTheStringFields) {
  const auto version = FileVersion::Create(GetSystemFolder() + L"\\kernel32.dll");
  ASSERT_TRUE(version);
  EXPECT_EQ(version->GetString(L"CompanyName"), L"Microsoft Corporation");
  EXPECT_EQ(version->GetString(L"Missing"), L"");
  EXPECT_EQ(version->GetString(L""), L"");

  EXPECT_FALSE(FileVersion::Create(PlaceLibrary(L"unversioned.dll")));
  EXPECT_FALSE(FileVersion::Create(folder_ + L"missing.dll"));
}

}  // namespace
}  // namespace vasko
