// The sample core's printer: installing one in the spooler, and the interface that the library gets.
#pragma once

#include "common/util/win32.h"

#include <string>

#include "common/host/printer_handle_if.h"
#include "common/util/bytes.h"
#include "sample/core/call_log.h"

namespace vasko::sample {

// Adds the driver and the printer unless they exist. Throws when the spooler refuses.
void InstallPrinter(const std::wstring& name, const std::wstring& driver_name);
void UninstallPrinter(const std::wstring& name, const std::wstring& driver_name);

// Writes a value of "PrinterDriverData", such as "common_scope::PrinterDirectoryName". Throws on failure.
void WritePrinterData(const std::wstring& printer, const std::wstring& value_name, DWORD type, ByteView data);
void WritePrinterText(const std::wstring& printer, const std::wstring& value_name, const std::wstring& text);

class Printer final : public PrinterHandleIF {
 public:
  explicit Printer(CallLog& log) : log_(log) {}
  ~Printer();

  // The printer is opened by this name when its handle is first asked for.
  std::wstring name = L"Qorva Sample";
  std::wstring driver_name = L"Qorva Sample Driver";

 private:
  HANDLE DoGetHandle() override;
  const wchar_t* DoGetPrinterName() override { return Answer("GetPrinterName", name); }
  const wchar_t* DoGetDriverName() override { return Answer("GetDriverName", driver_name); }
  const wchar_t* DoGetDsPrinterShortName() override { return Answer("GetDsPrinterShortName", name); }

  // The library never asks its host for these.
  std::uint32_t DoGetOpenMode() override { return 1; }
  HostBool DoIsFullAccess() override { return true; }
  const wchar_t* DoGetGivenName() override { return name.c_str(); }
  void DoAttach(HANDLE) override {}
  const wchar_t* DoGetDsPrinterName() override { return name.c_str(); }

  const wchar_t* Answer(std::string_view operation, const std::wstring& text);

  CallLog& log_;
  HANDLE handle_ = nullptr;
};

}  // namespace vasko::sample
