// Each spooler call asks the printer for its handle anew: the host may have reopened it.
#include "common/printer/win_spool.h"

#include <new>

#include "common/printer/size_query.h"
#include "common/util/guards.h"
#include "common/util/make_shared.h"

namespace vasko {
namespace {

template <class Write>
bool WriteLocked(PrinterHandleIF* printer, CriticalSectionLock* lock, ByteView data, Write write) {
  if (!printer || data.empty()) return false;
  return IgnoringErrors([&] {
    const HostLockScope scope(lock);
    const HANDLE handle = printer->GetHandle();
    // A fault must not carry us past the end of the scope: the host's lock would stay taken.
    return TrappingFaults([&] { return write(handle, const_cast<BYTE*>(data.data())); }) == ERROR_SUCCESS;
  });
}

}  // namespace

std::unique_ptr<WinSpool> WinSpool::Create(PrinterHandleIF* printer, CriticalSectionLock* lock) {
  return IgnoringErrors(
      [&] { return MakeUnique(new (std::nothrow) WinSpool(printer, lock), "Bad Allocation : WinSpool."); });
}

bool WinSpool::GetPrinterData(const wchar_t* name, DWORD* type, void* buffer, DWORD size,
                              DWORD* needed) const {
  return printer_ && type && IgnoringErrors([&] {
           return GetPrinterDataW(printer_->GetHandle(), const_cast<wchar_t*>(name), type,
                                  static_cast<BYTE*>(buffer), size, needed) == ERROR_SUCCESS;
         });
}

bool WinSpool::GetPrinterDataEx(const wchar_t* key, const wchar_t* name, DWORD* type, void* buffer,
                                DWORD size, DWORD* needed) const {
  return printer_ && type && IgnoringErrors([&] {
           return GetPrinterDataExW(printer_->GetHandle(), key, name, type, static_cast<BYTE*>(buffer), size,
                                    needed) == ERROR_SUCCESS;
         });
}

bool WinSpool::SetPrinterData(const wchar_t* name, DWORD type, ByteView data) const {
  return WriteLocked(printer_, lock_, data, [&](HANDLE handle, BYTE* bytes) {
    return SetPrinterDataW(handle, const_cast<wchar_t*>(name), type, bytes, data.size());
  });
}

bool WinSpool::SetPrinterDataEx(const wchar_t* key, const wchar_t* name, DWORD type, ByteView data) const {
  return WriteLocked(printer_, lock_, data, [&](HANDLE handle, BYTE* bytes) {
    return SetPrinterDataExW(handle, key, name, type, bytes, data.size());
  });
}

std::optional<Bytes> WinSpool::GetPrinterDataAlloc(const wchar_t* name, DWORD* type) const {
  return IgnoringErrors([&] {
    return QuerySized([&](BYTE* buffer, DWORD size, DWORD* needed) {
      return GetPrinterData(name, type, buffer, size, needed);
    });
  });
}

std::optional<Bytes> WinSpool::GetPrinterDataExAlloc(const wchar_t* key, const wchar_t* name,
                                                     DWORD* type) const {
  return IgnoringErrors([&] {
    return QuerySized([&](BYTE* buffer, DWORD size, DWORD* needed) {
      return GetPrinterDataEx(key, name, type, buffer, size, needed);
    });
  });
}

std::optional<Bytes> WinSpool::GetPrinterDriver(const wchar_t* environment, DWORD level) const {
  if (!printer_ || level == 0) return std::nullopt;
  return IgnoringErrors([&] {
    return QuerySized([&](BYTE* buffer, DWORD size, DWORD* needed) {
      return GetPrinterDriverW(printer_->GetHandle(), const_cast<wchar_t*>(environment), level, buffer, size,
                               needed) == TRUE;
    });
  });
}

}  // namespace vasko
