// Installs a printer, and removes it with all that was stored for it.
#include "tests/support/test_printer.h"

#include "tests/support/scratch.h"

namespace vasko {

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
