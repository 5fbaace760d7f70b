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
std::optional<Value> ReadMirrored(const JsonHelper& document, const std::wstring& name,
                                  const std::wstring& scope, Get get) {
  return IgnoringErrors(
      [&] { return std::optional<Value>(get(document.GetValue(), RegistryPathToJsonKey(name, scope), {})); });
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
  return registry_ ? registry_->ReadDword(name, scope)
                   : ReadMirrored<DWORD>(*document_, name, scope, JsonGetInt);
}

std::optional<std::wstring> DriverInfo::ReadString(const std::wstring& name,
                                                   const std::wstring& scope) const {
  return registry_ ? registry_->ReadString(name, scope)
                   : ReadMirrored<std::wstring>(*document_, name, scope, JsonGetString);
}

std::optional<std::vector<std::wstring>> DriverInfo::ReadStringList(const std::wstring& name,
                                                                    const std::wstring& scope) const {
  return registry_ ? registry_->ReadStringList(name, scope)
                   : ReadMirrored<std::vector<std::wstring>>(*document_, name, scope, JsonGetStringArray);
}

}  // namespace vasko
