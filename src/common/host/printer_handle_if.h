// The printer, as the host hands it to ActivateHook.
#pragma once

#include "common/util/win32.h"

#include <cstdint>

#include "common/host/host_object.h"

namespace vasko {

// No name is ever null. The host's own object is asked only for slots 1, 4, 6 and 9.
class PrinterHandleIF : public HostObject {
 public:
  // The spooler's handle. Ask again before each spooler call.
  HANDLE GetHandle() {
    return TrappingFaults([&] { return DoGetHandle(); });
  }
  std::uint32_t GetOpenMode() {
    return TrappingFaults([&] { return DoGetOpenMode(); });
  }
  bool IsFullAccess() {
    return TrappingFaults([&] { return DoIsFullAccess(); }) != 0;
  }
  const wchar_t* GetPrinterName() {
    return TrappingFaults([&] { return DoGetPrinterName(); });
  }
  const wchar_t* GetGivenName() {
    return TrappingFaults([&] { return DoGetGivenName(); });
  }
  const wchar_t* GetDriverName() {
    return TrappingFaults([&] { return DoGetDriverName(); });
  }
  void Attach(HANDLE handle) {
    TrappingFaults([&] { return DoAttach(handle); });
  }
  const wchar_t* GetDsPrinterName() {
    return TrappingFaults([&] { return DoGetDsPrinterName(); });
  }
  // The per-printer name.
  const wchar_t* GetDsPrinterShortName() {
    return TrappingFaults([&] { return DoGetDsPrinterShortName(); });
  }

 protected:
  ~PrinterHandleIF() = default;

 private:
  virtual HANDLE DoGetHandle() = 0;                      // 1
  virtual std::uint32_t DoGetOpenMode() = 0;             // 2
  virtual HostBool DoIsFullAccess() = 0;                 // 3
  virtual const wchar_t* DoGetPrinterName() = 0;         // 4
  virtual const wchar_t* DoGetGivenName() = 0;           // 5
  virtual const wchar_t* DoGetDriverName() = 0;          // 6
  virtual void DoAttach(HANDLE handle) = 0;              // 7
  virtual const wchar_t* DoGetDsPrinterName() = 0;       // 8
  virtual const wchar_t* DoGetDsPrinterShortName() = 0;  // 9
};

}  // namespace vasko
