// The spooler's printer-data and driver calls for one printer.
#pragma once

#include "common/util/win32.h"

#include <memory>
#include <optional>

#include "common/host/host_lock.h"
#include "common/host/printer_handle_if.h"
#include "common/util/bytes.h"

namespace vasko {

// Owns nothing; both pointers may be null. Without a printer every operation fails, and none throws.
// Writes hold the lock and refuse empty data. Reads need a place for the type.
class WinSpool {
 public:
  static std::unique_ptr<WinSpool> Create(PrinterHandleIF* printer, CriticalSectionLock* lock);

  WinSpool(PrinterHandleIF* printer, CriticalSectionLock* lock) : printer_(printer), lock_(lock) {}

  bool GetPrinterData(const wchar_t* name, DWORD* type, void* buffer, DWORD size, DWORD* needed) const;
  bool GetPrinterDataEx(const wchar_t* key, const wchar_t* name, DWORD* type, void* buffer, DWORD size,
                        DWORD* needed) const;

  bool SetPrinterData(const wchar_t* name, DWORD type, ByteView data) const;
  bool SetPrinterDataEx(const wchar_t* key, const wchar_t* name, DWORD type, ByteView data) const;

  // Nothing for a value that is missing or empty.
  std::optional<Bytes> GetPrinterDataAlloc(const wchar_t* name, DWORD* type) const;
  std::optional<Bytes> GetPrinterDataExAlloc(const wchar_t* key, const wchar_t* name, DWORD* type) const;

  // The DRIVER_INFO structure of that level. Its texts point into the bytes: move them, never copy them.
  std::optional<Bytes> GetPrinterDriver(const wchar_t* environment, DWORD level) const;

 private:
  PrinterHandleIF* printer_;
  CriticalSectionLock* lock_;
};

}  // namespace vasko
