// Presets in the module archive, in the printer's data, in the user's registry and in the user's files.
#include "screen/presets/storages.h"

#include "common/printer/printer_registry.h"
#include "common/storage/local_storage.h"
#include "common/storage/user_registory_storage.h"
#include "common/system/file_util.h"
#include "common/system/path_text.h"
#include "common/system/scopes.h"
#include "common/util/make_shared.h"
#include "screen/presets/printer_access.h"
#include "screen/presets/required.h"

namespace vasko::Shortcut {
namespace {

constexpr wchar_t kArchiveFolder[] = L"gui/shortcut";
constexpr wchar_t kUserFolder[] = L"gui\\shortcut";
constexpr wchar_t kSubKey[] = L"shortcut\\";

class ResourceStorage final : public Storage {
 public:
  ResourceStorage(std::shared_ptr<Auth> auth, std::shared_ptr<LocalStorage> local_storage)
      : Storage(eFACTORY, std::move(auth)), local_storage_(std::move(local_storage)) {}

  bool Exists(const std::wstring& name) override {
    return local_storage_ && local_storage_->ReadOnlyLayer().Contains(kArchiveFolder, name);
  }

  Json::Value* Get(const std::wstring& name) override {
    const Json::Value* document =
        local_storage_ ? local_storage_->ReadOnlyLayer().GetDocument(kArchiveFolder, name) : nullptr;
    return document ? &copies_.try_emplace(name, *document).first->second : nullptr;
  }

 private:
  const std::shared_ptr<LocalStorage> local_storage_;
  // Callers may change what they get; the archive's own documents serve the whole job.
  std::map<std::wstring, Json::Value> copies_;
};

class PrinterDataStorage final : public TextStorage {
 public:
  PrinterDataStorage(Kind kind, std::shared_ptr<Auth> auth, std::shared_ptr<PrinterRegistry> registry,
                     std::wstring printer_name)
      : TextStorage(kind, std::move(auth)),
        registry_(std::move(registry)),
        printer_name_(std::move(printer_name)),
        scope_(kind == eSHARED ? L"shared_shortcut" : L"factory_shortcut") {}

  bool Exists(const std::wstring& name) override { return registry_ && registry_->HasValue(name, scope_); }

 private:
  std::optional<Bytes> ReadText(const std::wstring& name) override {
    return registry_ ? registry_->ReadBinary(name, scope_) : std::nullopt;
  }

  // Only shared presets get here: nobody may write factory ones.
  bool WriteText(const std::wstring& name, ByteView text) override {
    const auto write = [&](const PrinterRegistry& data) { return data.WriteBinary(name, text, scope_); };
    return registry_ && (write(*registry_) || WriteWithFullAccess(printer_name_, write));
  }

  bool DeleteText(const std::wstring& name) override {
    if (!registry_) return false;
    ClearDocument(name);
    return registry_->DeleteValue(name, scope_);
  }

  const std::shared_ptr<PrinterRegistry> registry_;
  const std::wstring printer_name_;
  const std::wstring scope_;
};

class FactoryStorage final : public Storage {
 public:
  FactoryStorage(const std::shared_ptr<Auth>& auth, std::shared_ptr<LocalStorage> local_storage,
                 std::shared_ptr<PrinterRegistry> registry, std::wstring printer_name)
      : Storage(eFACTORY, auth),
        printer_data_(eFACTORY, auth, std::move(registry), std::move(printer_name)),
        resources_(auth, std::move(local_storage)) {}

  bool Exists(const std::wstring& name) override {
    return printer_data_.Exists(name) || resources_.Exists(name);
  }

  Json::Value* Get(const std::wstring& name) override {
    if (name == kSettingsDocument) return GetSettings();
    if (Json::Value* installed = printer_data_.Get(name); !installed->isNull()) return installed;
    Json::Value* shipped = resources_.Get(name);
    return shipped && !shipped->isNull() ? shipped : nullptr;
  }

 private:
  // The printer's settings override the archive's member by member.
  Json::Value* GetSettings() {
    Json::Value* installed = printer_data_.Get(kSettingsDocument);
    Json::Value* shipped = resources_.Get(kSettingsDocument);
    if (installed->isNull()) return shipped;
    if (shipped && shipped->isObject() && installed->isObject()) {
      for (const std::string& member : shipped->getMemberNames()) {
        if (Json::Value& value = (*installed)[member]; value.isNull()) value = (*shipped)[member];
      }
    }
    return installed;
  }

  PrinterDataStorage printer_data_;
  ResourceStorage resources_;
};

// The user's registry values, which are all missing when the printer has no folder name.
class UserValues {
 public:
  explicit UserValues(std::unique_ptr<UserRegistoryStorage> registry) : registry_(std::move(registry)) {}

  std::optional<Bytes> Read(const std::wstring& name) const {
    return registry_ ? registry_->Read(kSubKey, name, kUserFolder, L"json") : std::nullopt;
  }
  bool Write(const std::wstring& name, ByteView text) {
    return registry_ && registry_->Write(kSubKey, name, text);
  }
  bool Delete(const std::wstring& name) { return registry_ && registry_->DeleteValue(kSubKey, name); }

 private:
  std::unique_ptr<UserRegistoryStorage> registry_;
};

class RegistryStorage final : public TextStorage {
 public:
  RegistryStorage(std::shared_ptr<Auth> auth, UserValues values)
      : TextStorage(ePERSONAL, std::move(auth)), values_(std::move(values)) {}

  bool Exists(const std::wstring& name) override { return values_.Read(name).has_value(); }

 private:
  std::optional<Bytes> ReadText(const std::wstring& name) override { return values_.Read(name); }
  bool WriteText(const std::wstring& name, ByteView text) override { return values_.Write(name, text); }
  bool DeleteText(const std::wstring& name) override { return values_.Delete(name); }

  UserValues values_;
};

class PersonalStorage final : public TextStorage {
 public:
  PersonalStorage(std::shared_ptr<Auth> auth, std::wstring folder, UserValues values)
      : TextStorage(ePERSONAL, std::move(auth)), folder_(std::move(folder)), values_(std::move(values)) {}

  bool Exists(const std::wstring& name) override {
    const auto path = PathOf(name);
    return values_.Read(name) || (path && FileUtil::Exists(*path));
  }

 private:
  // Names come from stored lists, which anyone may have written. A folder that is no full path would be the
  // application's current one.
  std::optional<std::wstring> PathOf(const std::wstring& name) const {
    const std::wstring file = name + L".json";
    if (!IsFullPath(folder_) || !StaysInsideFolder(file)) return std::nullopt;
    return folder_ + file;
  }

  std::optional<Bytes> ReadText(const std::wstring& name) override {
    if (auto value = values_.Read(name)) return value;
    const auto path = PathOf(name);
    if (Bytes bytes; path && FileUtil::Read(*path, bytes)) return bytes;
    return std::nullopt;
  }

  // The file is written first: until then the registry may hold the only copy.
  bool WriteText(const std::wstring& name, ByteView text) override {
    const auto path = PathOf(name);
    if (!path || !FileUtil::Replace(*path, text)) return false;
    values_.Delete(name);
    return true;
  }

  bool DeleteText(const std::wstring& name) override {
    ClearDocument(name);
    values_.Delete(name);
    const auto path = PathOf(name);
    return path && FileUtil::Remove(*path);
  }

  const std::wstring folder_;
  UserValues values_;
};

}  // namespace

std::shared_ptr<Storage> MakeFactoryStorage(const std::shared_ptr<Auth>& auth,
                                            const std::shared_ptr<LocalStorage>& local_storage,
                                            const std::shared_ptr<PrinterRegistry>& registry,
                                            const std::wstring& printer_name) {
  return MakeShared(new (std::nothrow) FactoryStorage(auth, local_storage, registry, printer_name));
}

std::shared_ptr<Storage> MakeSharedStorage(const std::shared_ptr<Auth>& auth,
                                           const std::shared_ptr<PrinterRegistry>& registry,
                                           const std::wstring& printer_name) {
  return MakeShared(new (std::nothrow) PrinterDataStorage(eSHARED, auth, registry, printer_name));
}

std::shared_ptr<Storage> MakePersonalStorage(const std::shared_ptr<Auth>& auth,
                                             const std::shared_ptr<LocalStorage>& local_storage,
                                             const std::wstring& repository, const std::wstring& driver_name,
                                             const std::wstring& printer_name,
                                             const std::shared_ptr<PrinterRegistry>& registry) {
  const std::wstring directory =
      registry ? registry->ReadString(L"PrinterDirectoryName", kCommonScope).value_or(L"") : L"";
  UserValues values(UserRegistoryStorage::Create(driver_name, printer_name, directory));
  if (repository == L"currentuser")
    return MakeShared(new (std::nothrow) RegistryStorage(auth, std::move(values)));

  Require(local_storage, "localStorage");
  const std::wstring folder = local_storage->UserFolder() + kUserFolder + L'\\';
  return MakeShared(new (std::nothrow) PersonalStorage(auth, folder, std::move(values)));
}

}  // namespace vasko::Shortcut
