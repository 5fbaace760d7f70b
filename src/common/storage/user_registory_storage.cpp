// Per-user registry values, and the records that say which printer uses which folder name.
#include "common/storage/user_registory_storage.h"

#include <new>
#include <utility>

#include "common/system/driver_folders.h"
#include "common/system/file_util.h"
#include "common/system/path_text.h"
#include "common/system/registry_util.h"
#include "common/system/system_info.h"
#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "common/util/text.h"

namespace vasko {
namespace {

constexpr wchar_t kBaseKey[] = L"SOFTWARE\\QORVA\\QORVA_DRV\\";
constexpr wchar_t kRecordPrefix[] = L"printer_icon_code";

}  // namespace

std::unique_ptr<UserRegistoryStorage> UserRegistoryStorage::Create(const std::wstring& driver_name,
                                                                   const std::wstring& printer_name,
                                                                   const std::wstring& printer_folder_name) {
  if (driver_name.empty() || printer_name.empty() || printer_folder_name.empty()) return nullptr;
  return IgnoringErrors([&] {
    return MakeUnique(new (std::nothrow) UserRegistoryStorage(driver_name, printer_name, printer_folder_name),
                      "Bad Allocation : UserRegistoryStorage.");
  });
}

UserRegistoryStorage::UserRegistoryStorage(std::wstring driver_name, std::wstring printer_name,
                                           std::wstring printer_folder_name)
    : driver_name_(std::move(driver_name)),
      printer_name_(std::move(printer_name)),
      printer_folder_name_(std::move(printer_folder_name)) {}

std::optional<Bytes> UserRegistoryStorage::Read(const std::wstring& sub_key, const std::wstring& name,
                                                const std::wstring& fallback_folder,
                                                const std::wstring& fallback_extension) const {
  return IgnoringErrors([&]() -> std::optional<Bytes> {
    if (auto value = RegistryUtil::ReadBinary(HKEY_CURRENT_USER, ValueKey(sub_key), name)) return value;

    const std::wstring file = fallback_extension.empty() ? name : name + L'.' + fallback_extension;
    if (!StaysInsideFolder(file)) return std::nullopt;
    const std::wstring user_folder =
        GetUserDriverFolder(driver_name_, printer_folder_name_, /*no_user=*/false);
    // Without it, Windows would look in the application's current folder.
    if (!IsFullPath(user_folder)) return std::nullopt;
    Bytes bytes;
    if (!FileUtil::Read(user_folder + fallback_folder + L'\\' + file, bytes)) return std::nullopt;
    return bytes;
  });
}

bool UserRegistoryStorage::Write(const std::wstring& sub_key, const std::wstring& name, ByteView bytes) {
  if (ToLower(GetCurrentUserName()) == L"system") return false;
  if (!record_kept_) record_kept_ = IgnoringErrors([&] { return KeepPrinterRecord(); });
  return RegistryUtil::WriteBinary(HKEY_CURRENT_USER, ValueKey(sub_key), name, bytes);
}

bool UserRegistoryStorage::DeleteValue(const std::wstring& sub_key, const std::wstring& name) {
  return RegistryUtil::DeleteValue(HKEY_CURRENT_USER, ValueKey(sub_key), name);
}

std::wstring UserRegistoryStorage::DriverKey() const { return kBaseKey + driver_name_; }

std::wstring UserRegistoryStorage::ValueKey(const std::wstring& sub_key) const {
  return DriverKey() + L'\\' + printer_folder_name_ + L'\\' + sub_key;
}

// Claims the folder name for this printer, and removes the values under its former one unless another printer
// still uses that. Names are compared as the registry does: "Dir1" and "DIR1" are one key.
bool UserRegistoryStorage::KeepPrinterRecord() const {
  using RegistryUtil::IsSameName;
  const std::wstring driver_key = DriverKey();
  const std::wstring own_record = kRecordPrefix + (L"::" + printer_name_);
  const std::wstring former =
      RegistryUtil::ReadString(HKEY_CURRENT_USER, driver_key, own_record).value_or(L"");
  if (IsSameName(former, printer_folder_name_)) return true;

  bool delete_former = !former.empty();
  for (const std::wstring& record : RegistryUtil::EnumValueNames(HKEY_CURRENT_USER, driver_key)) {
    if (!record.starts_with(kRecordPrefix) || IsSameName(record, own_record)) continue;
    const auto folder_name = RegistryUtil::ReadString(HKEY_CURRENT_USER, driver_key, record);
    if (!folder_name) continue;
    if (IsSameName(*folder_name, former)) delete_former = false;
    if (IsSameName(*folder_name, printer_folder_name_)) {
      RegistryUtil::DeleteValue(HKEY_CURRENT_USER, driver_key, record);
    }
  }
  if (delete_former) RegistryUtil::DeleteKeyTree(HKEY_CURRENT_USER, driver_key + L'\\' + former);
  return RegistryUtil::WriteString(HKEY_CURRENT_USER, driver_key, own_record, printer_folder_name_);
}

}  // namespace vasko
