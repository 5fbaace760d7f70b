// Typed access to the settings in one key of a printer's spooler data.
#pragma once

#include "common/util/win32.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/printer/win_spool.h"
#include "common/util/bytes.h"

namespace vasko {

inline constexpr wchar_t kPrinterDriverDataKey[] = L"PrinterDriverData";

// "scope::name", or the name alone when the scope is empty.
std::wstring ScopedValueName(const std::wstring& scope, const std::wstring& name);

// The strings of a multi-string. The first one is taken even when it is empty.
std::vector<std::wstring> MultiSzToVector(std::wstring_view text);

// The name of the printer's folder below the driver's folders; empty when it has none.
std::wstring GetPrinterDirectoryName(PrinterHandleIF* printer, CriticalSectionLock* lock);

// Reads do not look at the stored type. For all but ReadDword, a value of size 0 counts as missing.
class PrinterRegistry {
 public:
  // Neither pointer is owned and either may be null. Without a printer every operation fails.
  PrinterRegistry(PrinterHandleIF* printer, CriticalSectionLock* lock,
                  std::wstring key = kPrinterDriverDataKey);

  bool WriteDword(const std::wstring& name, DWORD value, const std::wstring& scope) const;
  // Both refuse an empty block.
  bool WriteBinaryRaw(const std::wstring& name, const void* data, DWORD size,
                      const std::wstring& scope) const;
  bool WriteBinary(const std::wstring& name, ByteView bytes, const std::wstring& scope) const;

  std::optional<DWORD> ReadDword(const std::wstring& name, const std::wstring& scope) const;
  std::optional<std::vector<std::wstring>> ReadStringList(const std::wstring& name,
                                                          const std::wstring& scope) const;

  // After a Bidi upgrade these three go to the upgraded copies of the settings that it replaced.
  std::optional<Bytes> ReadBinary(const std::wstring& name, const std::wstring& scope) const;
  std::optional<std::wstring> ReadString(const std::wstring& name, const std::wstring& scope) const;
  // REG_DWORD, REG_SZ and so on.
  std::optional<DWORD> ReadType(const std::wstring& name, const std::wstring& scope) const;

  bool HasValue(const std::wstring& name, const std::wstring& scope) const;
  bool DeleteValue(const std::wstring& name, const std::wstring& scope) const;

 private:
  bool IsDriverDataKey() const { return key_ == kPrinterDriverDataKey; }
  std::wstring RedirectBidiValueName(const std::wstring& name) const;
  std::optional<Bytes> ReadBytes(const std::wstring& scoped_name, DWORD* type) const;
  bool ReadFixed(const std::wstring& scoped_name, void* buffer, DWORD size, DWORD* needed) const;
  bool WriteRaw(const std::wstring& scoped_name, DWORD type, ByteView data) const;

  PrinterHandleIF* printer_;
  WinSpool spool_;
  std::wstring key_;
};

}  // namespace vasko
