// The sample printer in the spooler.
#include "sample/core/printer.h"

#include <winspool.h>

#include <stdexcept>

#include "common/util/guards.h"

namespace vasko::sample {
namespace {

// The spooler's records want writable texts, which it does not write to.
wchar_t* Loose(const wchar_t* text) { return const_cast<wchar_t*>(text); }

HANDLE Open(const std::wstring& name) {
  PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ALL_ACCESS};
  HANDLE handle = nullptr;
  return OpenPrinterW(Loose(name.c_str()), &handle, &defaults) ? handle : nullptr;
}

[[noreturn]] void Fail(const char* call, DWORD error) {
  throw std::runtime_error(call + (" failed with error " + std::to_string(error)));
}

}  // namespace

void InstallPrinter(const std::wstring& name, const std::wstring& driver_name) {
  HANDLE handle = Open(name);
  if (!handle) {
    // The sample renders nothing, so the driver's files need not exist.
    DRIVER_INFO_3W driver{};
    driver.cVersion = 3;
    driver.pName = Loose(driver_name.c_str());
    driver.pDriverPath = Loose(L"qorvelgr.dll");
    driver.pConfigFile = Loose(L"qorvelui.dll");
    driver.pDataFile = Loose(L"qorvel.cfz");
    driver.pDefaultDataType = Loose(L"RAW");
    if (!AddPrinterDriverW(nullptr, 3, reinterpret_cast<BYTE*>(&driver)))
      Fail("AddPrinterDriverW", GetLastError());

    PRINTER_INFO_2W printer{};
    printer.pPrinterName = Loose(name.c_str());
    printer.pDriverName = driver.pName;
    printer.pPortName = Loose(L"FILE:");
    printer.pPrintProcessor = Loose(L"WinPrint");
    printer.pDatatype = driver.pDefaultDataType;
    handle = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    if (!handle) Fail("AddPrinterW", GetLastError());
  }
  ClosePrinter(handle);
}

void UninstallPrinter(const std::wstring& name, const std::wstring& driver_name) {
  if (const HANDLE handle = Open(name)) {
    DeletePrinter(handle);
    ClosePrinter(handle);
  }
  DeletePrinterDriverW(nullptr, nullptr, Loose(driver_name.c_str()));
}

void WritePrinterData(const std::wstring& printer, const std::wstring& value_name, DWORD type,
                      ByteView data) {
  const HANDLE handle = Open(printer);
  if (!handle) Fail("OpenPrinterW", GetLastError());
  const ScopeExit close([&] { ClosePrinter(handle); });
  const DWORD error =
      SetPrinterDataW(handle, Loose(value_name.c_str()), type, const_cast<BYTE*>(data.data()), data.size());
  if (error != ERROR_SUCCESS) Fail("SetPrinterDataW", error);
}

void WritePrinterText(const std::wstring& printer, const std::wstring& value_name, const std::wstring& text) {
  WritePrinterData(printer, value_name, REG_SZ,
                   {reinterpret_cast<const BYTE*>(text.c_str()), (text.size() + 1) * sizeof(wchar_t)});
}

Printer::~Printer() {
  if (handle_) ClosePrinter(handle_);
}

HANDLE Printer::DoGetHandle() {
  log_.Called("GetHandle");
  if (!handle_) handle_ = Open(name);
  return handle_;
}

const wchar_t* Printer::Answer(std::string_view operation, const std::wstring& text) {
  log_.Called(operation);
  return text.c_str();
}

}  // namespace vasko::sample
