// Opening the printer with more rights than the host's own handle may have.
#include "screen/presets/printer_access.h"

#include "common/printer/printer_handle.h"

namespace vasko {

bool CanAdministerPrinter(const std::wstring& printer_name) {
  PRINTER_DEFAULTSW defaults = {nullptr, nullptr, PRINTER_ALL_ACCESS};
  HANDLE printer = nullptr;
  if (!OpenPrinterW(const_cast<wchar_t*>(printer_name.c_str()), &printer, &defaults)) return false;
  ClosePrinter(printer);
  return true;
}

bool WriteWithFullAccess(const std::wstring& printer_name,
                         const std::function<bool(const PrinterRegistry&)>& write) {
  if (printer_name.empty()) return false;
  const auto printer = PrinterHandle::Create(printer_name.c_str(), PrinterHandle::kFullAccess);
  return printer && write(PrinterRegistry(printer.get(), nullptr));
}

}  // namespace vasko
