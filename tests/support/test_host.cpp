// The sample core as tests use it.
#include "tests/support/test_host.h"

#include <gtest/gtest.h>

#include "tests/support/scratch.h"

namespace vasko {

TestHost::TestHost(const std::string& features) { caps.Load(features); }

TestHost::~TestHost() {
  EXPECT_EQ(log.LoanFaults(), std::vector<std::wstring>());
  EXPECT_FALSE(IsLockHeld());
}

void TestHost::FailIn(std::string operation, void (*fail)()) {
  log.on_call = [=](std::string_view called) {
    if (called == operation) fail();
  };
}

void ProcessorFault() {
  volatile int* volatile nowhere = nullptr;
  *nowhere = 0;
}

void RaiseStructuredException() { RaiseException(0xE06D7363, EXCEPTION_NONCONTINUABLE, 0, nullptr); }

TestPrinter::TestPrinter(std::wstring directory)
    : name(UniqueName(L"Printer")), driver_name(UniqueName(L"Driver")), directory_name(std::move(directory)) {
  sample::InstallPrinter(name, driver_name);
  if (!directory_name.empty())
    sample::WritePrinterText(name, L"common_scope::PrinterDirectoryName", directory_name);
}

TestPrinter::TestPrinter(sample::Host& host, std::wstring directory) : TestPrinter(std::move(directory)) {
  host.printer.name = name;
  host.printer.driver_name = driver_name;
}

TestPrinter::~TestPrinter() {
  sample::UninstallPrinter(name, driver_name);
  RemoveStoredData(name);
  RemoveStoredData(driver_name);
}

}  // namespace vasko
