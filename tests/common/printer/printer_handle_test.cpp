// Opening a printer, and the names worked out for it.
#include "common/printer/printer_handle.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/swapped_import.h"
#include "tests/support/test_host.h"

namespace vasko {
namespace {

using NameFrom = PrinterHandle::NameFrom;

TEST(PrinterHandle, OpensARealPrinterWithTheAccessAskedFor) {
  const TestPrinter installed;
  ACCESS_MASK access = 0;
  using Open = SwappedImport<decltype(OpenPrinterW)>;
  const Open open("OpenPrinterW", [&](wchar_t* name, HANDLE* handle, PRINTER_DEFAULTSW* defaults) {
    access = defaults ? defaults->DesiredAccess : 0;
    return Open::Real(name, handle, defaults);
  });

  EXPECT_TRUE(PrinterHandle::Create(installed.name.c_str(), PrinterHandle::kFullAccess)->IsFullAccess());
  EXPECT_EQ(access, 0xF000Cu);
  const auto printer = PrinterHandle::Create(installed.name.c_str(), PrinterHandle::kDefaultAccess);
  ASSERT_TRUE(printer);
  EXPECT_EQ(access, 0u);
  EXPECT_EQ(printer->GetPrinterName(), installed.name);
  EXPECT_EQ(printer->GetDriverName(), installed.driver_name);
  EXPECT_EQ(printer->GetDsPrinterName(), installed.name);
  EXPECT_EQ(printer->GetDsPrinterShortName(), installed.name);

  for (const wchar_t* name : {static_cast<const wchar_t*>(nullptr), L"", L"No such printer"})
    EXPECT_FALSE(PrinterHandle::Create(name, PrinterHandle::kDefaultAccess));
  EXPECT_STREQ(PrinterHandle(L"Unknown, Job 3", 0, NameFrom::GivenName).GetPrinterName(), L"Unknown");
}

TEST(PrinterHandle, AttachesOnlyWithoutAHandleOfItsOwnAndNeverClosesWhatItAttached) {
  const TestPrinter first, second;
  auto first_owner = PrinterHandle::Create(first.name.c_str(), 0);
  const auto second_owner = PrinterHandle::Create(second.name.c_str(), 0);
  const HANDLE first_handle = first_owner->GetHandle();
  first_owner->Attach(second_owner->GetHandle());
  EXPECT_EQ(first_owner->GetPrinterName(), first.name);

  std::vector<HANDLE> closed;
  using Close = SwappedImport<decltype(ClosePrinter)>;
  const Close close("ClosePrinter", [&](HANDLE handle) {
    closed.push_back(handle);
    return Close::Real(handle);
  });
  {
    PrinterHandle borrower(L"", 0, NameFrom::Spooler);
    EXPECT_STREQ(borrower.GetDriverName(), L"");
    borrower.Attach(first_handle);
    EXPECT_EQ(borrower.GetDriverName(), first.driver_name);
    borrower.Attach(second_owner->GetHandle());
    EXPECT_EQ(borrower.GetPrinterName(), second.name);
    EXPECT_EQ(borrower.GetDsPrinterName(), second.name);
    EXPECT_EQ(borrower.GetDsPrinterShortName(), second.name);
    EXPECT_EQ(borrower.GetDriverName(), first.driver_name);
  }
  first_owner.reset();
  EXPECT_EQ(closed, std::vector{first_handle});
}

TEST(PrinterHandle, AsksTheSpoolerAgainForANameItCouldNotGive) {
  const TestPrinter installed;
  const auto printer = PrinterHandle::Create(installed.name.c_str(), PrinterHandle::kDefaultAccess);
  ASSERT_TRUE(printer);
  {
    const SwappedImport<decltype(GetPrinterW)> refuse("GetPrinterW", [](auto...) { return FALSE; });
    EXPECT_STREQ(printer->GetPrinterName(), L"");
  }
  EXPECT_EQ(printer->GetPrinterName(), installed.name);
}

// There is no print server to connect to, so stand-ins describe the connections.
TEST(PrinterHandle, NamesConnectionsAfterTheDirectoryService) {
  const struct {
    const wchar_t *printer, *server, *share;
    std::wstring stored;
    const wchar_t *ds_name, *short_name;
  } cases[] = {
      {LR"(\\CSR|host\{1})", LR"(\\CSR|host)", L"share", L"Queue", LR"(\\host\Queue)", LR"(\\CSR|host\{1})"},
      {LR"(\\CSR|host\{1})", LR"(\\CSR|host)", nullptr, std::wstring(513, L'q'), L"", LR"(\\CSR|host\{1})"},
      {LR"(\\CSR|host\{1})", LR"(\\h)", nullptr, L"Queue", L"", LR"(\\CSR|host\{1})"},
      {LR"(\\CSR|host\{1})", nullptr, L"share", L"Queue", L"", LR"(\\CSR|host\{1})"},
      {LR"(\\host\share)", LR"(\\host)", L"share", L"Queue", LR"(\\host\share)", LR"(\\host\Queue)"},
      {LR"(\\host\share)", LR"(\\host)", L"share", L"", LR"(\\host\share)", LR"(\\host\share)"},
      {LR"(\\host\share)", LR"(\\host)", L"Share", L"Queue", LR"(\\host\share)", LR"(\\host\share)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const TestPrinter installed;
    const auto printer = PrinterHandle::Create(installed.name.c_str(), PrinterHandle::kFullAccess);
    if (!c.stored.empty()) {
      std::wstring unterminated = c.stored;
      SetPrinterDataExW(printer->GetHandle(), L"dsspooler", L"printerName", REG_BINARY,
                        reinterpret_cast<BYTE*>(unterminated.data()), unterminated.size() * sizeof(wchar_t));
    }
    const SwappedImport<decltype(GetPrinterW)> get(
        "GetPrinterW", [&](HANDLE, DWORD, BYTE* buffer, DWORD size, DWORD* needed) {
          *needed = sizeof(PRINTER_INFO_2W);
          if (size < *needed) return FALSE;
          auto& info = *reinterpret_cast<PRINTER_INFO_2W*>(buffer);
          info.pPrinterName = const_cast<wchar_t*>(c.printer);
          info.pServerName = const_cast<wchar_t*>(c.server);
          info.pShareName = const_cast<wchar_t*>(c.share);
          return TRUE;
        });
    EXPECT_STREQ(printer->GetDsPrinterName(), c.ds_name);
    EXPECT_STREQ(printer->GetDsPrinterShortName(), c.short_name);
  }
}

}  // namespace
}  // namespace vasko
