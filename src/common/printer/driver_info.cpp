// The two sources of driver information: the printer's data and the mirror file.
#include "common/printer/driver_info.h"

#include <new>

#include "common/host/borrowed.h"
#include "common/system/file_access.h"
#include "common/system/json_helper.h"
#include "common/system/scopes.h"
#include "common/util/guards.h"
#include "common/util/json_access.h"
#include "common/util/make_shared.h"
#include "common/util/text.h"

namespace vasko {
namespace {

template <class Value, class Get>
std::optional<Value> ReadMirrored(const JsonHelper* document, const std::wstring& key, Get get) {
  if (!document) return std::nullopt;
  return IgnoringErrors([&] { return std::optional<Value>(get(document->GetValue(), key, {})); });
}

}  // namespace

std::wstring RegistryPathToJsonKey(const std::wstring& name, const std::wstring& scope) {
  std::wstring key = L"registory.";
  for (const std::wstring& part : SplitString(scope, L"\\", true)) {
    if (!part.empty()) key += part + L'.';
  }
  return key + name;
}

std::unique_ptr<DriverInfo> DriverInfo::Create(CriticalSectionLock* lock, HINSTANCE /*module*/,
                                               PrinterHandleIF* printer) {
  return IgnoringErrors([&] {
    auto info = MakeUnique(new (std::nothrow) DriverInfo(printer), "Bad Allocation : DriverInfo");
    if (printer) {
      info->registry_ = MakeShared(new (std::nothrow) PrinterRegistry(printer, lock));
    } else {
      const LocalFileAccess files;
      info->document_ = JsonHelper::Load(&files, L".\\DriverInfo.json");
      if (!info->document_) info.reset();
    }
    return info;
  });
}

std::wstring DriverInfo::GetDriverName() const {
  return IgnoringErrors([&] {
    return printer_ ? CopyText(printer_->GetDriverName())
                    : JsonGetString(document_->GetValue(), L".drivername");
  });
}

std::wstring DriverInfo::GetPrinterName() const {
  return IgnoringErrors([&] {
    return printer_ ? CopyText(printer_->GetPrinterName())
                    : JsonGetString(document_->GetValue(), L".printername");
  });
}

bool DriverInfo::IsWritable() const {
  return !registry_ ||
         IgnoringErrors([&] { return registry_->WriteDword(L"Registry_Writable", 1, kUiScope); });
}

std::optional<DWORD> DriverInfo::ReadDword(const std::wstring& name, const std::wstring& scope) const {
  if (registry_) return ReadRegistryDword(name, scope);
  return IgnoringErrors([&] { return ReadJsonDword(RegistryPathToJsonKey(name, scope)); });
}

std::optional<std::wstring> DriverInfo::ReadString(const std::wstring& name,
                                                   const std::wstring& scope) const {
  if (registry_) return ReadRegistryString(name, scope);
  return IgnoringErrors([&] { return ReadJsonString(RegistryPathToJsonKey(name, scope)); });
}

std::optional<std::vector<std::wstring>> DriverInfo::ReadStringList(const std::wstring& name,
                                                                    const std::wstring& scope) const {
  if (registry_) return ReadRegistryStringList(name, scope);
  return IgnoringErrors([&] { return ReadJsonStringList(RegistryPathToJsonKey(name, scope)); });
}

std::optional<DWORD> DriverInfo::ReadRegistryDword(const std::wstring& name,
                                                   const std::wstring& scope) const {
  return registry_ ? registry_->ReadDword(name, scope) : std::nullopt;
}

std::optional<std::wstring> DriverInfo::ReadRegistryString(const std::wstring& name,
                                                           const std::wstring& scope) const {
  return registry_ ? registry_->ReadString(name, scope) : std::nullopt;
}

std::optional<std::vector<std::wstring>> DriverInfo::ReadRegistryStringList(const std::wstring& name,
                                                                            const std::wstring& scope) const {
  return registry_ ? registry_->ReadStringList(name, scope) : std::nullopt;
}

std::optional<DWORD> DriverInfo::ReadJsonDword(const std::wstring& key) const {
  return ReadMirrored<DWORD>(document_.get(), key, JsonGetInt);
}

std::optional<std::wstring> DriverInfo::ReadJsonString(const std::wstring& key) const {
  return ReadMirrored<std::wstring>(document_.get(), key, JsonGetString);
}

std::optional<std::vector<std::wstring>> DriverInfo::ReadJsonStringList(const std::wstring& key) const {
  return ReadMirrored<std::vector<std::wstring>>(document_.get(), key, JsonGetStringArray);
}

}  // namespace vasko
