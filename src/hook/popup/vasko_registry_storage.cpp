// The registry values of the popup store, and their moves when a printer's directory changes.
#include "hook/popup/vasko_registry_storage.h"

#include "common/system/registry_util.h"
#include "common/system/system_info.h"
#include "common/util/unique_handle.h"
#include "hook/popup/job_code_accessor.h"

namespace vasko {
namespace {

constexpr wchar_t kIconCode[] = L"printer_icon_code";
constexpr wchar_t kDefaultJobCode[] = L"default_jobcode";
// Only earlier versions of the driver wrote this one.
constexpr wchar_t kOldJobCode[] = L"current_jobcode";

// The root of the user whom the thread impersonates. HKEY_CURRENT_USER is the same for the whole process.
class UserRoot {
 public:
  UserRoot() {
    HKEY key = nullptr;
    if (RegOpenCurrentUser(KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) key_.Reset(key);
  }

  HKEY Get() const { return key_ ? key_.Get() : HKEY_CURRENT_USER; }

 private:
  UniqueKey key_;
};

void DeleteValue(const std::wstring& name, const std::wstring& key) {
  RegistryUtil::DeleteValue(UserRoot().Get(), key, name);
}

}  // namespace

VaskoRegistryStorage::VaskoRegistryStorage(const StorageContext& context)
    : VaskoStorageIF(context),
      driver_key_(L"SOFTWARE\\QORVA\\JOBCODEv2\\" + context.driver_name),
      directory_key_(driver_key_ + L'\\' + context.directory_name) {}

std::optional<Bytes> VaskoRegistryStorage::GetCurrentJobCode() {
  if (auto code = ReadProtected(context_.directory_name, driver_key_)) return code;
  if (const auto icon_code = ReadPrinterIconCode()) {
    if (*icon_code != context_.directory_name) return std::nullopt;
    return ReadProtected(MakeValueName(kOldJobCode), driver_key_);
  }
  if (auto code = ReadProtected(kOldJobCode, directory_key_)) return code;
  return JobCodeAccessor::Execute(context_.module, context_.lock, context_.printer_name);
}

bool VaskoRegistryStorage::SetCurrentJobCode(ByteView bytes) {
  if (IsIEProtectedModeProcess()) return false;
  const auto previous = ReadPrinterIconCode();
  if (!WriteProtected(context_.directory_name, bytes)) return false;
  // Only now: until the new value is written, the old one is all that the user has.
  if (previous && !RegistryUtil::IsSameName(*previous, context_.directory_name) &&
      !IsDirectoryNameShared(*previous)) {
    DeleteValue(*previous, driver_key_);
  }
  return UpdatePrinterIconCode();
}

void VaskoRegistryStorage::ClearCurrentJobCode() {
  DeleteValue(MakeValueName(kOldJobCode), driver_key_);
  DeleteValue(kOldJobCode, directory_key_);
  DeleteValue(MakeValueName(kIconCode), driver_key_);
}

std::optional<Bytes> VaskoRegistryStorage::GetDefaultJobCode() {
  return ReadProtected(MakeValueName(kDefaultJobCode), driver_key_);
}

bool VaskoRegistryStorage::SetDefaultJobCode(ByteView bytes) {
  return WriteProtected(MakeValueName(kDefaultJobCode), bytes);
}

std::optional<Bytes> VaskoRegistryStorage::GetTemporary(const std::wstring& name) {
  return ReadProtected(MakeTemporaryName(name), driver_key_);
}

bool VaskoRegistryStorage::SetTemporary(const std::wstring& name, ByteView bytes) {
  return WriteProtected(MakeTemporaryName(name), bytes);
}

void VaskoRegistryStorage::DeleteTemporary(const std::wstring& name) {
  DeleteValue(MakeTemporaryName(name), driver_key_);
}

bool VaskoRegistryStorage::GetPopupResult(const std::wstring& name) {
  return RegistryUtil::ReadDword(UserRoot().Get(), driver_key_, MakePopupResultName(name)).value_or(1) != 0;
}

void VaskoRegistryStorage::SetPopupResult(const std::wstring& name, bool result) {
  RegistryUtil::WriteDword(UserRoot().Get(), driver_key_, MakePopupResultName(name), result);
}

void VaskoRegistryStorage::DeletePopupResult(const std::wstring& name) {
  DeleteValue(MakePopupResultName(name), driver_key_);
}

std::optional<Bytes> VaskoRegistryStorage::ReadProtected(const std::wstring& name,
                                                         const std::wstring& key) const {
  const auto stored = RegistryUtil::ReadBinary(UserRoot().Get(), key, name);
  if (!stored) return std::nullopt;
  // A value that cannot be restored is there all the same: no older one may take its place.
  return Unprotect(*stored).value_or(Bytes());
}

bool VaskoRegistryStorage::WriteProtected(const std::wstring& name, ByteView bytes) const {
  const auto stored = Protect(bytes);
  return stored && RegistryUtil::WriteBinary(UserRoot().Get(), driver_key_, name, *stored);
}

std::optional<std::wstring> VaskoRegistryStorage::ReadPrinterIconCode() const {
  return RegistryUtil::ReadString(UserRoot().Get(), driver_key_, MakeValueName(kIconCode));
}

bool VaskoRegistryStorage::IsDirectoryNameShared(const std::wstring& directory) const {
  return !OtherIconCodes(UserRoot().Get(), directory).empty();
}

bool VaskoRegistryStorage::UpdatePrinterIconCode() const {
  const UserRoot root;
  for (const std::wstring& name : OtherIconCodes(root.Get(), context_.directory_name)) {
    RegistryUtil::DeleteValue(root.Get(), driver_key_, name);
  }
  return RegistryUtil::WriteString(root.Get(), driver_key_, MakeValueName(kIconCode),
                                   context_.directory_name);
}

std::vector<std::wstring> VaskoRegistryStorage::OtherIconCodes(HKEY root,
                                                               const std::wstring& directory) const {
  const std::wstring own = MakeValueName(kIconCode);
  std::vector<std::wstring> names = RegistryUtil::EnumValueNames(root, driver_key_);
  std::erase_if(names, [&](const std::wstring& name) {
    return !name.starts_with(kIconCode) || RegistryUtil::IsSameName(name, own) ||
           RegistryUtil::ReadString(root, driver_key_, name) != directory;
  });
  return names;
}

}  // namespace vasko
