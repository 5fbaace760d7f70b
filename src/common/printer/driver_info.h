// What screens and scripts may ask about the driver and the printer that they run for.
#pragma once

#include "common/util/win32.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/printer/printer_registry.h"

namespace vasko {

class JsonHelper;

// Where a printer-data value lies in the mirror file: "registory.", the parts of the scope, the name.
std::wstring RegistryPathToJsonKey(const std::wstring& name, const std::wstring& scope);

// Answers from the printer, or without one from the file ".\DriverInfo.json" that mirrors a printer's data.
// Reads of that file never fail: a missing value is 0 or empty. No operation throws.
class DriverInfo {
 public:
  // Null when there is neither a printer nor a readable mirror file.
  static std::unique_ptr<DriverInfo> Create(CriticalSectionLock* lock, HINSTANCE module,
                                            PrinterHandleIF* printer);

  std::wstring GetDriverName() const;
  std::wstring GetPrinterName() const;

  // Finds out by writing a test value.
  bool IsWritable() const;

  std::optional<DWORD> ReadDword(const std::wstring& name, const std::wstring& scope) const;
  std::optional<std::wstring> ReadString(const std::wstring& name, const std::wstring& scope) const;
  std::optional<std::vector<std::wstring>> ReadStringList(const std::wstring& name,
                                                          const std::wstring& scope) const;

  // The printer's data alone: nothing without a printer.
  std::optional<DWORD> ReadRegistryDword(const std::wstring& name, const std::wstring& scope) const;
  std::optional<std::wstring> ReadRegistryString(const std::wstring& name, const std::wstring& scope) const;
  std::optional<std::vector<std::wstring>> ReadRegistryStringList(const std::wstring& name,
                                                                  const std::wstring& scope) const;

  // The mirror file alone, by JSON key: nothing with a printer.
  std::optional<DWORD> ReadJsonDword(const std::wstring& key) const;
  std::optional<std::wstring> ReadJsonString(const std::wstring& key) const;
  std::optional<std::vector<std::wstring>> ReadJsonStringList(const std::wstring& key) const;

  // Empty without a printer.
  std::shared_ptr<PrinterRegistry> GetPrinterRegistry() const { return registry_; }

 private:
  explicit DriverInfo(PrinterHandleIF* printer) : printer_(printer) {}

  PrinterHandleIF* printer_;
  // Exactly one of the two is present.
  std::shared_ptr<PrinterRegistry> registry_;
  std::shared_ptr<JsonHelper> document_;
};

}  // namespace vasko
