// The file that ships, and the protocol of its exports.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "common/system/file_version.h"
#include "tests/support/test_job.h"

namespace vasko {
namespace {

using Names = std::set<std::string>;

// A loaded module's headers and tables.
class Image {
 public:
  explicit Image(HMODULE module) : base_(reinterpret_cast<const char*>(module)) {}

  template <class T>
  const T* At(DWORD address) const {
    return reinterpret_cast<const T*>(base_ + address);
  }
  const IMAGE_OPTIONAL_HEADER& Header() const {
    return At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew)->OptionalHeader;
  }
  // By the eight letters that a header keeps of the name.
  template <class T>
  const T* Section(const char* name) const {
    const auto* headers = At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
    for (const auto& section :
         std::span(IMAGE_FIRST_SECTION(headers), headers->FileHeader.NumberOfSections)) {
      if (!std::memcmp(section.Name, name, sizeof section.Name)) return At<T>(section.VirtualAddress);
    }
    return nullptr;
  }
  template <class T>
  const T* Table(int index) const {
    return At<T>(Header().DataDirectory[index].VirtualAddress);
  }

 private:
  const char* base_;
};

TEST(LibraryFile, ExportsFourNamesAndNeedsOnlyWindows) {
  const sample::HookLibrary library(BuiltLibraryPath());
  const Image image(library.Module());

  const auto* exports = image.Table<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
  Names exported;
  for (const DWORD name : std::span(image.At<DWORD>(exports->AddressOfNames), exports->NumberOfNames)) {
    exported.insert(image.At<char>(name));
  }
  EXPECT_EQ(exported, (Names{"ActivateHook", "DllMain", "GetEventHookFuncList", "InActivateHook"}));
  EXPECT_EQ(exports->NumberOfFunctions, 4u);

  const Names windows = {"advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll",
                         "kernel32.dll", "msimg32.dll",  "msvcrt.dll",   "shell32.dll",
                         "shlwapi.dll",  "user32.dll",   "version.dll",  "winspool.drv"};
  for (auto* import = image.Table<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); import->Name;
       ++import) {
    std::string name = image.At<char>(import->Name);
    EXPECT_TRUE(windows.contains(CharLowerA(name.data()))) << name;
  }
}

TEST(LibraryFile, HasAVersionAndIsHardened) {
  const auto version = FileVersion::Create(BuiltLibraryPath());
  ASSERT_TRUE(version);
  EXPECT_EQ(version->GetString(L"OriginalFilename"), L"qorvelvk.dll");

  const sample::HookLibrary library(BuiltLibraryPath());
  const IMAGE_OPTIONAL_HEADER& header = Image(library.Module()).Header();
  EXPECT_TRUE(header.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT);
  EXPECT_TRUE(header.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE);
  EXPECT_NE(header.DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC].Size, 0u);
}

// The unwinder's search can miss a record that begins where an empty one does, and then aborts.
TEST(LibraryFile, HasNoEmptyUnwindRecord) {
  const sample::HookLibrary library(BuiltLibraryPath());
  // A record is its length, the offset of its common part or 0, and the start and size of its code.
  const DWORD* record = Image(library.Module()).Section<DWORD>(".eh_frame");
  ASSERT_TRUE(record && record[0]);
  int empty = 0;
  for (; record[0]; record += 1 + record[0] / sizeof(DWORD)) empty += record[1] && !record[3];
  EXPECT_EQ(empty, 0);
}

TEST(LibraryFile, UnloadsAfterAJob) {
  for (int round = 0; round < 2; ++round) {
    {
      const TestDriver driver;
      TestJob job(driver, R"({"popup_billingcode": "on"})");
      EXPECT_EQ(job.Start([](HWND) {}), HookStatus::Cancelled);
    }
    EXPECT_EQ(GetModuleHandleW(L"qorvelvk.dll"), nullptr);
  }
}

TEST(HookProtocol, ListsOneHook) {
  const sample::HookLibrary library(BuiltLibraryPath());
  EXPECT_EQ(library.list_hooks(nullptr, nullptr), 0);
  EventHookList list = {};
  ASSERT_EQ(library.list_hooks(nullptr, &list), 1);
  EXPECT_EQ(list.count, 1u);
  EXPECT_EQ(list.entries[0].event_mask, 0x192u);
}

TEST(HookProtocol, ActivationNeedsEveryArgument) {
  const sample::HookLibrary library(BuiltLibraryPath());
  TestHost host;
  const auto activate = [&](int missing, const wchar_t* name, HookStatus* status) {
    const auto unless = [&](int position, auto* argument) {
      return position == missing ? nullptr : argument;
    };
    return library.activate(unless(1, library.Module()), unless(2, &host.lock), unless(3, &host),
                            unless(4, &host.printer), unless(5, &host), name, status);
  };
  const std::pair<int, const wchar_t*> cases[] = {
      {1, L"x"}, {2, L"x"}, {3, L"x"},    {4, L"x"},
      {5, L"x"}, {0, L""},  {0, nullptr}, {0, reinterpret_cast<wchar_t*>(2)}};
  for (const auto& [missing, name] : cases) {
    HookStatus status = {};
    EXPECT_EQ(activate(missing, name, &status), nullptr) << missing;
    EXPECT_EQ(status, HookStatus::Failure) << missing;
  }
  EXPECT_EQ(activate(0, L"x", nullptr), nullptr);
  library.inactivate(nullptr);
}

TEST(HookProtocol, OnlyTheTwoEventsReachTheHost) {
  const sample::HookLibrary library(BuiltLibraryPath());
  TestHost host;
  const sample::ActiveHook hook(library, host);
  std::string calls;
  host.log.on_call = [&](std::string_view call) { calls.append(call) += ' '; };
  for (const wchar_t* event : {L"enddocpre", L"StartDocPre", L"", static_cast<const wchar_t*>(nullptr)}) {
    EXPECT_EQ(hook.Deliver(event), HookStatus::GoOn);
  }
  EXPECT_EQ(calls, "");

  host.withheld = "GetValueProtector";
  EXPECT_EQ(hook.Deliver(kStartDocPre), HookStatus::GoOn);
  EXPECT_EQ(calls, "GetJobValueStore GetValueProtector GetPrintDatabases ");

  host.FailIn("GetPrintDatabases", ProcessorFault);
  EXPECT_EQ(hook.Deliver(kStartDocPost), HookStatus::Failure);
}

TEST(HookProtocol, AnEventWithoutAStatusWordDoesNothing) {
  const sample::HookLibrary library(BuiltLibraryPath());
  TestHost host;
  HookStatus status = {};
  QorVasko* hook =
      library.activate(library.Module(), &host.lock, &host, &host.printer, &host, L"popup", &status);
  ASSERT_NE(hook, nullptr);
  std::string calls;
  host.log.on_call = [&](std::string_view call) { calls.append(call) += ' '; };
  for (const wchar_t* event : {kStartDocPre, kStartDocPost})
    library.dispatch(hook, event, &host.event, nullptr);
  EXPECT_EQ(calls, "");
  library.inactivate(hook);
}

}  // namespace
}  // namespace vasko
