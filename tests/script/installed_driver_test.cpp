// What scripts see of an installed driver: its printer, its files and the native modules of its repository.
#include "common/util/bytes.h"
#include "common/util/text_encoding.h"
#include "common/util/unique_handle.h"
#include "script/standard_providers.h"
#include "tests/script/script_fixture.h"
#include "tests/support/scratch.h"
#include "tests/support/swapped_import.h"
#include "tests/support/test_host.h"

namespace vasko {
namespace {

constexpr char kClientIni[] =
    "[common_scope]\nPlugin_Repository_Filename=plugins.dlz\n"
    "[sample.dll]\nx=packed.dll\ntext=bin/tool.txt\n";

class InstalledDriver : public testing::Test {
 protected:
  InstalledDriver() {
    const std::string library = ReadWholeFile(ProgramFolder() + L"script_module.dll").value();
    folder_.Write(L"drivercl.ini", kClientIni);
    folder_.Zip(L"plugins.dlz", {{"packed.dll", library}, {"bin/tool.txt", "content"}});
    // Any library can stand for ours: only its path is asked for.
    module_.Reset(LoadLibraryW(folder_.Write(L"driverab.dll", library).c_str()));
    InstallProviders(script_.Host(), module_.Get(), &host_.printer, &host_.lock, nullptr, {});
    script_.Eval("assert(Qore.require('Qore.PrinterDriver')) D = Qore.PrinterDriver");
  }

  static std::string Quoted(const std::wstring& text) { return "'" + WideToUtf8(text) + "'"; }

  TestHost host_;
  TestPrinter printer_{host_};
  ScratchFolder folder_;
  UniqueModule module_;
  ScriptFixture script_;
};

TEST_F(InstalledDriver, TellsItsNamesAndPaths) {
  script_.Expect({
      {"D.driver_name()", Quoted(printer_.driver_name)},
      {"D.printer_name()", Quoted(printer_.name)},
      {"D.module_path('sample.dll', 'x')", Quoted(folder_.Path(L"packed.dll"))},
      {"D.module_path()", Quoted(folder_.Path())},
  });
}

TEST_F(InstalledDriver, GivesPrinterDataByItsStoredType) {
  using namespace std::string_view_literals;
  sample::WritePrinterData(printer_.name, L"number", REG_DWORD, AsBytes("\xFF\xFF\xFF\xFF"));
  sample::WritePrinterText(printer_.name, L"ui_scope::short", L"1");
  sample::WritePrinterData(printer_.name, L"list", REG_MULTI_SZ, AsBytes("a\0\0\0b\0\0\0\0\0"sv));
  sample::WritePrinterData(printer_.name, L"bytes", REG_BINARY, AsBytes("\1\1\0\0"sv));
  sample::WritePrinterData(printer_.name, L"no bytes", REG_SZ, {});
  script_.Expect({
      {"D.get_printer_data('number'), D.get_printer_data(1, 'bytes')", "4294967295, 257"},
      {"D.get_printer_data('ignored', 'ui_scope', 'short')", "'1'"},
      {"D.get_printer_data('list')", "{'a', 'b'}"},
      {"D.get_printer_data('short'), D.get_printer_data('no bytes')", "nil, nil"},
      {"D.get_printer_data()", "nil"},
  });
}

TEST_F(InstalledDriver, DescribesTheFilesThatTheSpoolerNames) {
  wchar_t system[MAX_PATH];
  std::wstring versioned = std::wstring(system, GetSystemDirectoryW(system, MAX_PATH)) + L"\\kernel32.dll";
  const std::wstring plain = folder_.Path(L"drivercl.ini");
  std::wstring dependents = plain + L'\0' + versioned + L'\0';
  const SwappedImport<decltype(GetPrinterDriverW)> spooler(
      "GetPrinterDriverW", [&](HANDLE, wchar_t*, DWORD, BYTE* buffer, DWORD size, DWORD* needed) {
        DRIVER_INFO_3W driver{};
        driver.pDriverPath = versioned.data();
        driver.pDependentFiles = dependents.data();
        *needed = sizeof(driver);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        if (size >= sizeof(driver)) *reinterpret_cast<DRIVER_INFO_3W*>(buffer) = driver;
        return size >= sizeof(driver);
      });
  script_.Eval(
      "files = D.configuration() function count(t) local n = 0 for _ in pairs(t) do n = n + 1 end return n "
      "end");
  script_.Eval("versioned, plain = files[ [[" + WideToUtf8(versioned) + "]] ], files[ [[" +
               WideToUtf8(plain) + "]] ]");
  script_.Expect({
      {"count(files), count(versioned), count(plain)", "2, 13, 1"},
      {"versioned.company_name, versioned.special_build", "'Microsoft Corporation', ''"},
      {"plain.date:find('^2%d%d%d%-%d%d%-%d%d %d%d:%d%d:%d%d$')", "1, 19"},
  });
}

TEST_F(InstalledDriver, ExtractsFilesOfItsRepository) {
  script_.Expect({
      {"Qore.require('Qore.ModuleArchive')", "true"},
      {"path = Qore.ModuleArchive.extract('bin/tool.txt') return path:sub(-17)", R"('\dlz\bin\tool.txt')"},
      {"local f = io.open(path) return f:read('*a'), f:close()", "'content', true"},
      {"Qore.ModuleArchive.extract('tool.txt')", ""},
      {"Qore.ModuleArchive.extract()", ""},
  });
}

TEST_F(InstalledDriver, OpensNativeModulesAndUnloadsThemWithTheState) {
  script_.Eval("function open(...) opened = nil return Qore.require(...), opened end");
  script_.Expect({
      {"open('x/sample.dll::open.plain', 'cdecl')", "true, 'cdecl'"},
      {"open('x/sample.dll', 'pascal')", "false, nil"},
      {"open('x/sample.dll')", "true, 'default'"},
      {"open('x/sample.dll')", "true, nil"},
      {R"(open('x\\sample.dll::open_std::ignored', 'stdcall'))", "true, 'stdcall'"},
      {"open('x/sample.dll::open_std')", "true, 'stdcall'"},
      {"open('x/sample.dll::missing')", "false, nil"},
      {"open('x/sample.dll::refuse')", "false, nil"},
      {"open('x/sample.dll::fail')", "false, nil"},
      {"open('x/sample.dll::fault')", "false, nil"},
  });
  EXPECT_EQ(script_.Host().GetErrorText(), L"");

  EXPECT_TRUE(script_.Host().RunText(
      "assert(not Qore.require('sample.dll') and not Qore.require('text/sample.dll'))"));
  EXPECT_EQ(script_.Host().GetErrorText(),
            L"Module cannot be loaded : sample.dll\nModule cannot be loaded : text/sample.dll\n");

  EXPECT_TRUE(GetModuleHandleW(L"packed.dll"));
  script_.Host().Close();
  EXPECT_FALSE(GetModuleHandleW(L"packed.dll"));
}

TEST_F(InstalledDriver, SharesErrorsAndTablesWithTheLuaOfANativeModule) {
  script_.Expect({
      {"early = {} return Qore.require('x/sample.dll') and Qore.require('Bit')", "true"},
      {"sample.mark({key = 1})", "{key=1, marked=true}"},
      // Neither Lua can add a first field to the other's table, but that is only a script error.
      {"pcall(sample.mark, {})", "false, 'Structured exception'"},
      {"pcall(function() sample.new_table().key = 1 end)", "false, 'Structured exception'"},
      {"for i = 1, 5000 do sample.new_table() end collectgarbage() return gcinfo() < 1000", "true"},
      {"pcall(sample.fail)", "false, 'raised by the module'"},
      {"pcall(sample.fault, nil)", "false, 'Structured exception'"},
      {"pcall(sample.call, function() error('through the module', 0) end)", "false, 'through the module'"},
      {"sample.try(function() error('caught by the module', 0) end)", "'caught by the module', 2"},
      {"select(2, sample.try(Bit.XOR))", "2"},
      {"sample.call(function() return select(2, pcall(error, 'inside', 0)) end)", "'inside'"},
      {"coroutine.resume(coroutine.create(function() sample.fail() end))",
       "false, 'case:1: raised by the module'"},
  });

  // Each copy of Lua collects an empty table of the other, and must not free what lies in a program's image.
  static int image_blocks;
  using Free = void __cdecl(void*);
  static Free* real_free;
  Free* watch = [](void* block) {
    MEMORY_BASIC_INFORMATION region;
    if (VirtualQuery(block, &region, sizeof(region)) && region.Type == MEM_IMAGE) return void(++image_blocks);
    real_free(block);
  };
  void** entry = FindImport(GetModuleHandleW(nullptr), "free");
  real_free = reinterpret_cast<Free*>(*entry);
  ExchangeImport(entry, reinterpret_cast<void*>(watch));
  EXPECT_EQ(script_.Eval("sample.new_table() collectgarbage() early = nil sample.collect()"), "");
  ExchangeImport(entry, reinterpret_cast<void*>(real_free));
  EXPECT_EQ(image_blocks, 0);
}

}  // namespace
}  // namespace vasko
