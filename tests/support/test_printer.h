// A real printer for the sample core.
#pragma once

#include <string>

#include "sample/core/host.h"

namespace vasko {

// A printer and a driver in the real spooler, under names of their own. When it goes it takes along the
// registry keys and folders that the library keeps under those names.
class TestPrinter {
 public:
  // Stored as "common_scope::PrinterDirectoryName" unless it is empty. More data: sample::WritePrinterData.
  explicit TestPrinter(std::wstring directory_name = L"Dir1");
  // Also makes it the host's printer.
  explicit TestPrinter(sample::Host& host, std::wstring directory_name = L"Dir1");
  ~TestPrinter();
  TestPrinter(const TestPrinter&) = delete;
  TestPrinter& operator=(const TestPrinter&) = delete;

  const std::wstring name;
  const std::wstring driver_name;
  const std::wstring directory_name;
};

}  // namespace vasko
