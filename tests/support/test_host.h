// The sample core as tests use it, and a real printer for it.
#pragma once

#include <string>

#include "sample/core/host.h"

namespace vasko {

// When it goes, it fails the test unless all that it lent was given back, once, and its lock is free.
class TestHost : public sample::Host {
 public:
  // The features are a JSON object in the form of sample/core/feature.h.
  explicit TestHost(const std::string& features = "{}");
  ~TestHost();

  // From now on the named operation ("GetValue") calls `fail`.
  void FailIn(std::string operation, void (*fail)());
};

// Two ways for foreign code to fail.
void ProcessorFault();
void RaiseStructuredException();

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
