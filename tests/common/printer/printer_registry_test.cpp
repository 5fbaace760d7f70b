// Printer data in the real spooler, and the driver information built on it.
#include "common/printer/printer_registry.h"

#include <gtest/gtest.h>

#include "common/printer/driver_info.h"
#include "common/util/guards.h"
#include "tests/support/scratch.h"
#include "tests/support/swapped_import.h"
#include "tests/support/test_host.h"

namespace vasko {
namespace {

using namespace std::literals;
using Strings = std::vector<std::wstring>;

class PrinterData : public testing::Test {
 protected:
  void Store(const std::wstring& name, DWORD type, std::wstring_view text) {
    sample::WritePrinterData(installed_.name, name, type,
                             {reinterpret_cast<const BYTE*>(text.data()), text.size() * sizeof(wchar_t)});
  }

  TestHost host_;
  TestPrinter installed_{host_};
  PrinterRegistry registry_{&host_.printer, &host_.lock};
};

TEST_F(PrinterData, KeepsValuesApartByKeyAndScope) {
  const PrinterRegistry other(&host_.printer, nullptr, L"OtherKey");
  EXPECT_TRUE(registry_.WriteDword(L"n", 0xFFFFFFFF, L"s"));
  EXPECT_TRUE(other.WriteBinary(L"n", AsBytes("12345"), L"s"));
  EXPECT_FALSE(registry_.WriteBinary(L"n", {}, L"s"));

  EXPECT_EQ(registry_.ReadDword(L"s::n", L""), 0xFFFFFFFF);
  EXPECT_EQ(registry_.ReadType(L"n", L"s"), REG_DWORD);
  EXPECT_EQ(other.ReadBinary(L"n", L"s"), ToBytes("12345"));
  EXPECT_EQ(other.ReadType(L"n", L"s"), REG_BINARY);
  EXPECT_EQ(other.ReadDword(L"n", L"s"), std::nullopt);
  EXPECT_TRUE(other.HasValue(L"n", L"s"));
  EXPECT_FALSE(registry_.HasValue(L"n", L""));
  EXPECT_EQ(GetPrinterDirectoryName(&host_.printer, &host_.lock), installed_.directory_name);
}

TEST_F(PrinterData, ReadsTextsNoFurtherThanTheirData) {
  const struct {
    std::wstring_view stored;
    Strings expected;
  } cases[] = {
      {L"one\0two\0\0three\0"sv, {L"one", L"two"}},
      {L"one\0cut"sv, {L"one", L"cut"}},
      {L"cut"sv, {L"cut"}},
      {L"\0"sv, {L""}},
  };
  for (const auto& c : cases) {
    Store(L"text", REG_BINARY, c.stored);
    EXPECT_EQ(registry_.ReadStringList(L"text", L""), c.expected);
    EXPECT_EQ(registry_.ReadString(L"text", L""), c.expected.front());
  }
  Store(L"text", REG_BINARY, L"");
  EXPECT_FALSE(registry_.ReadString(L"text", L"") || registry_.ReadStringList(L"text", L"") ||
               registry_.HasValue(L"text", L""));
}

TEST_F(PrinterData, FollowsABidiUpgradeForStringsAndBlocksOnly) {
  Store(L"s::PrinterModelName", REG_SZ, L"old\0"sv);
  Store(L"s::Upgrade_Bidi_ModelName", REG_SZ, L"new\0"sv);
  registry_.WriteDword(L"Device_Settings", 7, L"s");
  registry_.WriteBinary(L"Upgrade_Bidi_Settings", AsBytes("new"), L"s");
  EXPECT_EQ(registry_.ReadString(L"PrinterModelName", L"s"), L"old");
  registry_.WriteDword(L"Upgrade_Bidi_Worked", 2, L"common_scope");
  EXPECT_EQ(registry_.ReadString(L"PrinterModelName", L"s"), L"old");

  registry_.WriteDword(L"Upgrade_Bidi_Worked", 1, L"common_scope");
  EXPECT_EQ(registry_.ReadString(L"PrinterModelName", L"s"), L"new");
  EXPECT_EQ(registry_.ReadBinary(L"Device_Settings", L"s"), ToBytes("new"));
  EXPECT_EQ(registry_.ReadStringList(L"PrinterModelName", L"s"), Strings{L"old"});
  EXPECT_EQ(registry_.ReadDword(L"Device_Settings", L"s"), 7u);
}

TEST_F(PrinterData, HoldsTheLockForWritesAndGivesItBackAfterAFault) {
  const SwappedImport<decltype(SetPrinterDataW)> set("SetPrinterDataW", [&](auto...) {
    EXPECT_TRUE(host_.IsLockHeld());
    ProcessorFault();
    return ERROR_SUCCESS;
  });
  EXPECT_FALSE(registry_.WriteDword(L"n", 1, L""));
  EXPECT_FALSE(host_.IsLockHeld());
}

TEST_F(PrinterData, CallsTheSpoolerOnlyWhenThereIsSomethingToDo) {
  int reads = 0, writes = 0, locks = 0;
  using Get = SwappedImport<decltype(GetPrinterDataW)>;
  const Get get("GetPrinterDataW", [&](auto... arguments) {
    ++reads;
    return Get::Real(arguments...);
  });
  const SwappedImport<decltype(SetPrinterDataW)> set("SetPrinterDataW", [&](auto...) {
    ++writes;
    return ERROR_SUCCESS;
  });
  using Enter = SwappedImport<decltype(EnterCriticalSection)>;
  const Enter enter("EnterCriticalSection", [&](CRITICAL_SECTION* section) {
    ++locks;
    Enter::Real(section);
  });

  const auto spool = WinSpool::Create(&host_.printer, &host_.lock);
  DWORD type = 0;
  EXPECT_FALSE(spool->GetPrinterDataAlloc(L"missing", &type));
  EXPECT_EQ(reads, 1);
  EXPECT_FALSE(spool->GetPrinterDataAlloc(L"missing", nullptr));
  EXPECT_FALSE(spool->SetPrinterData(L"n", REG_BINARY, {}));
  EXPECT_EQ(reads + writes + locks, 1);
  EXPECT_TRUE(spool->SetPrinterData(L"n", REG_BINARY, AsBytes("x")));
  EXPECT_EQ(writes + locks, 2);
}

// Wine does not delete printer data.
TEST_F(PrinterData, DeletesByKeyAndScopedName) {
  const SwappedImport<decltype(DeletePrinterDataExW)> remove(
      "DeletePrinterDataExW", [&](HANDLE, const wchar_t* key, const wchar_t* name) {
        EXPECT_STREQ(key, L"PrinterDriverData");
        return name == L"s::missing"sv ? ERROR_FILE_NOT_FOUND : ERROR_SUCCESS;
      });
  EXPECT_TRUE(registry_.DeleteValue(L"n", L"s"));
  EXPECT_FALSE(registry_.DeleteValue(L"missing", L"s"));
  EXPECT_FALSE(registry_.DeleteValue(L"", L"s"));
}

TEST_F(PrinterData, FailsQuietlyWithoutAWorkingPrinter) {
  host_.FailIn("GetHandle", ProcessorFault);
  for (PrinterHandleIF* printer : std::initializer_list<PrinterHandleIF*>{nullptr, &host_.printer}) {
    const PrinterRegistry registry(printer, &host_.lock);
    EXPECT_FALSE(registry.WriteDword(L"n", 1, L"") || registry.ReadDword(L"n", L"") ||
                 registry.HasValue(L"n", L"") || registry.DeleteValue(L"n", L""));
    EXPECT_EQ(GetPrinterDirectoryName(printer, &host_.lock), L"");
    EXPECT_FALSE(WinSpool::Create(printer, &host_.lock)->GetPrinterDriver(nullptr, 3));
  }
}

TEST_F(PrinterData, DescribesTheDriver) {
  const auto driver = WinSpool::Create(&host_.printer, nullptr)->GetPrinterDriver(nullptr, 3);
  ASSERT_TRUE(driver);
  EXPECT_EQ(reinterpret_cast<const DRIVER_INFO_3W*>(driver->data())->pName, installed_.driver_name);

  const auto info = DriverInfo::Create(&host_.lock, nullptr, &host_.printer);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->GetPrinterName(), installed_.name);
  EXPECT_EQ(info->GetDriverName(), installed_.driver_name);
  EXPECT_EQ(info->ReadString(L"PrinterDirectoryName", L"common_scope"), installed_.directory_name);
  EXPECT_EQ(info->ReadDword(L"Registry_Writable", L"ui_scope"), std::nullopt);
  EXPECT_TRUE(info->IsWritable());
  EXPECT_EQ(info->ReadDword(L"Registry_Writable", L"ui_scope"), 1u);
  EXPECT_EQ(info->ReadJsonString(L"drivername"), std::nullopt);
  host_.FailIn("GetHandle", ProcessorFault);
  EXPECT_FALSE(info->IsWritable());
}

TEST(DriverInfo, AnswersFromTheMirrorFileWithoutAPrinter) {
  const ScratchFolder folder;
  SetCurrentDirectoryW(folder.Path().c_str());
  const ScopeExit leave([] { SetCurrentDirectoryW(ProgramFolder().c_str()); });
  EXPECT_FALSE(DriverInfo::Create(nullptr, nullptr, nullptr));

  folder.Write(L"DriverInfo.json", R"({"drivername": "D", "printername": "P",
      "registory": {"bare": "text", "a": {"b": {"number": 4294967295, "list": ["x", 1, "y"]}}}})");
  const auto info = DriverInfo::Create(nullptr, nullptr, nullptr);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->GetDriverName() + info->GetPrinterName(), L"DP");
  EXPECT_TRUE(info->IsWritable());
  EXPECT_EQ(info->ReadString(L"bare", L""), L"text");
  EXPECT_EQ(info->ReadDword(L"number", LR"(\a\\b\)"), 0xFFFFFFFF);
  EXPECT_EQ(info->ReadStringList(L"list", LR"(a\b)"), (Strings{L"x", L"y"}));
  EXPECT_EQ(info->ReadDword(L"missing", L"bare"), 0u);
  EXPECT_EQ(info->ReadRegistryString(L"bare", L""), std::nullopt);
}

}  // namespace
}  // namespace vasko
