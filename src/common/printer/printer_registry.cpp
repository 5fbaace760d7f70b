// Scoped names, the choice of spooler call by key, and the Bidi-upgrade redirection.
#include "common/printer/printer_registry.h"

#include <utility>

#include "common/printer/size_query.h"
#include "common/system/scopes.h"
#include "common/util/guards.h"

namespace vasko {
namespace {

constexpr struct {
  const wchar_t* name;
  const wchar_t* upgraded_name;
} kBidiUpgrades[] = {
    {L"Device_Settings", L"Upgrade_Bidi_Settings"},
    {L"PrinterModelName", L"Upgrade_Bidi_ModelName"},
};

}  // namespace

std::wstring ScopedValueName(const std::wstring& scope, const std::wstring& name) {
  return scope.empty() ? name : scope + L"::" + name;
}

std::vector<std::wstring> MultiSzToVector(std::wstring_view text) {
  std::vector<std::wstring> strings;
  std::size_t start = 0;
  do {
    start += strings.emplace_back(UpToNul(text.substr(start))).size() + 1;
  } while (start < text.size() && text[start] != L'\0');
  return strings;
}

std::wstring GetPrinterDirectoryName(PrinterHandleIF* printer, CriticalSectionLock* lock) {
  return IgnoringErrors([&] {
    return PrinterRegistry(printer, lock).ReadString(L"PrinterDirectoryName", kCommonScope).value_or(L"");
  });
}

PrinterRegistry::PrinterRegistry(PrinterHandleIF* printer, CriticalSectionLock* lock, std::wstring key)
    : printer_(printer), spool_(printer, lock), key_(std::move(key)) {}

bool PrinterRegistry::WriteDword(const std::wstring& name, DWORD value, const std::wstring& scope) const {
  const ByteView bytes(reinterpret_cast<const std::uint8_t*>(&value), sizeof(value));
  return IgnoringErrors([&] { return WriteRaw(ScopedValueName(scope, name), REG_DWORD, bytes); });
}

bool PrinterRegistry::WriteBinaryRaw(const std::wstring& name, const void* data, DWORD size,
                                     const std::wstring& scope) const {
  if (!data) return false;
  const ByteView bytes(static_cast<const std::uint8_t*>(data), size);
  return IgnoringErrors([&] { return WriteRaw(ScopedValueName(scope, name), REG_BINARY, bytes); });
}

bool PrinterRegistry::WriteBinary(const std::wstring& name, ByteView bytes, const std::wstring& scope) const {
  return WriteBinaryRaw(name, bytes.data(), bytes.size(), scope);
}

std::optional<DWORD> PrinterRegistry::ReadDword(const std::wstring& name, const std::wstring& scope) const {
  return IgnoringErrors([&]() -> std::optional<DWORD> {
    DWORD value = 0;
    DWORD needed = 0;
    if (!ReadFixed(ScopedValueName(scope, name), &value, sizeof(value), &needed)) return std::nullopt;
    return value;
  });
}

std::optional<std::vector<std::wstring>> PrinterRegistry::ReadStringList(const std::wstring& name,
                                                                         const std::wstring& scope) const {
  return IgnoringErrors([&]() -> std::optional<std::vector<std::wstring>> {
    DWORD type = REG_NONE;
    const auto data = ReadBytes(ScopedValueName(scope, name), &type);
    if (!data) return std::nullopt;
    return MultiSzToVector(AsWideText(*data));
  });
}

std::optional<Bytes> PrinterRegistry::ReadBinary(const std::wstring& name, const std::wstring& scope) const {
  DWORD type = REG_NONE;
  return IgnoringErrors(
      [&] { return ReadBytes(ScopedValueName(scope, RedirectBidiValueName(name)), &type); });
}

std::optional<std::wstring> PrinterRegistry::ReadString(const std::wstring& name,
                                                        const std::wstring& scope) const {
  return IgnoringErrors([&]() -> std::optional<std::wstring> {
    const auto data = ReadBinary(name, scope);
    if (!data) return std::nullopt;
    return std::wstring(UpToNul(AsWideText(*data)));
  });
}

std::optional<DWORD> PrinterRegistry::ReadType(const std::wstring& name, const std::wstring& scope) const {
  return IgnoringErrors([&]() -> std::optional<DWORD> {
    DWORD type = REG_NONE;
    if (!ReadBytes(ScopedValueName(scope, RedirectBidiValueName(name)), &type)) return std::nullopt;
    return type;
  });
}

bool PrinterRegistry::HasValue(const std::wstring& name, const std::wstring& scope) const {
  DWORD needed = 0;
  IgnoringErrors([&] { ReadFixed(ScopedValueName(scope, name), nullptr, 0, &needed); });
  return needed != 0;
}

bool PrinterRegistry::DeleteValue(const std::wstring& name, const std::wstring& scope) const {
  if (name.empty() || !printer_) return false;
  return PassingOnlyBadAlloc([&] {
    const std::wstring scoped_name = ScopedValueName(scope, name);
    return DeletePrinterDataExW(printer_->GetHandle(), key_.c_str(), scoped_name.c_str()) == ERROR_SUCCESS;
  });
}

std::wstring PrinterRegistry::RedirectBidiValueName(const std::wstring& name) const {
  for (const auto& upgrade : kBidiUpgrades) {
    if (name == upgrade.name && ReadDword(L"Upgrade_Bidi_Worked", kCommonScope) == 1u)
      return upgrade.upgraded_name;
  }
  return name;
}

std::optional<Bytes> PrinterRegistry::ReadBytes(const std::wstring& scoped_name, DWORD* type) const {
  return IsDriverDataKey() ? spool_.GetPrinterDataAlloc(scoped_name.c_str(), type)
                           : spool_.GetPrinterDataExAlloc(key_.c_str(), scoped_name.c_str(), type);
}

bool PrinterRegistry::ReadFixed(const std::wstring& scoped_name, void* buffer, DWORD size,
                                DWORD* needed) const {
  DWORD type = REG_NONE;
  return IsDriverDataKey()
             ? spool_.GetPrinterData(scoped_name.c_str(), &type, buffer, size, needed)
             : spool_.GetPrinterDataEx(key_.c_str(), scoped_name.c_str(), &type, buffer, size, needed);
}

bool PrinterRegistry::WriteRaw(const std::wstring& scoped_name, DWORD type, ByteView data) const {
  return IsDriverDataKey() ? spool_.SetPrinterData(scoped_name.c_str(), type, data)
                           : spool_.SetPrinterDataEx(key_.c_str(), scoped_name.c_str(), type, data);
}

}  // namespace vasko
