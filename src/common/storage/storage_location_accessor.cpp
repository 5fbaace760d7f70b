// Reads and writes typed values at storage locations.
#include "common/storage/storage_location_accessor.h"

#include <vector>

#include "common/util/storage_location.h"

namespace vasko {
namespace {

// A location, taken apart.
class Place {
 public:
  explicit Place(const std::wstring& location) : kind_(ParseStorageLocation(location, parts_, path_)) {}

  LocationKind Kind() const { return kind_; }
  const std::wstring& Path() const { return path_; }

  // The document to change; null for a location that is not written.
  Json::Value* WritableRoot(LocalStorage* storage) const {
    if (!storage) return nullptr;
    if (kind_ == LocationKind::Temporary) return &storage->TemporaryDocument();
    return kind_ == LocationKind::LocalValue ? storage->GetDocument(parts_[0], parts_[1]) : nullptr;
  }

  // The value at which the path starts; a null value when there is none.
  const Json::Value& Root(LocalStorage* storage) const {
    const bool in_layout = kind_ == LocationKind::Layout || kind_ == LocationKind::LayoutModule;
    const Json::Value* root = in_layout ? LayoutRoot(storage) : WritableRoot(storage);
    return root ? *root : Json::Value::nullSingleton();
  }

 private:
  const Json::Value* LayoutRoot(LocalStorage* storage) const {
    const Json::Value* layout = storage ? storage->GetDocument(L"gui/layout", parts_[0] + L".dij") : nullptr;
    if (!layout || kind_ == LocationKind::Layout) return layout;
    return FindJsonObjectByMember(*layout, L"name", parts_[1]);
  }

  std::vector<std::wstring> parts_;
  std::wstring path_;
  LocationKind kind_;
};

}  // namespace

JsonKind StorageLocationAccessor::GetType(const std::wstring& location) const {
  const Place place(location);
  if (place.Kind() == LocationKind::LayoutModule) return JsonKind::Null;
  return JsonGetKind(place.Root(storage_.get()), place.Path());
}

int StorageLocationAccessor::GetNumber(const std::wstring& location) const {
  const Place place(location);
  return JsonGetInt(place.Root(storage_.get()), place.Path());
}

std::wstring StorageLocationAccessor::GetString(const std::wstring& location) const {
  const Place place(location);
  return JsonGetString(place.Root(storage_.get()), place.Path());
}

bool StorageLocationAccessor::GetBoolean(const std::wstring& location) const {
  const Place place(location);
  return JsonGetBool(place.Root(storage_.get()), place.Path());
}

std::vector<std::wstring> StorageLocationAccessor::GetStringArray(const std::wstring& location) const {
  const Place place(location);
  return JsonGetStringArray(place.Root(storage_.get()), place.Path());
}

void StorageLocationAccessor::SetNumber(const std::wstring& location, int value) {
  const Place place(location);
  if (Json::Value* root = place.WritableRoot(storage_.get())) JsonSetInt(*root, place.Path(), value);
}

void StorageLocationAccessor::SetString(const std::wstring& location, const std::wstring& value) {
  const Place place(location);
  if (Json::Value* root = place.WritableRoot(storage_.get())) JsonSetString(*root, place.Path(), value);
}

void StorageLocationAccessor::SetBoolean(const std::wstring& location, bool value) {
  const Place place(location);
  if (Json::Value* root = place.WritableRoot(storage_.get())) JsonSetBool(*root, place.Path(), value);
}

const Json::Value* FindJsonObjectByMember(const Json::Value& node, const std::wstring& key,
                                          const std::wstring& wanted) {
  const Json::Value* member = JsonFindMember(node, key);
  if (member && member->isString() && JsonStringToWide(*member) == wanted) return &node;
  for (const Json::Value& child : node) {
    if (const Json::Value* found = FindJsonObjectByMember(child, key, wanted)) return found;
  }
  return nullptr;
}

std::wstring GetTempJsonString(LocalStorage* storage, const std::wstring& path,
                               const JsonPathArguments& arguments) {
  return storage ? JsonGetString(storage->TemporaryDocument(), path, arguments) : std::wstring();
}

std::wstring GetStoredJsonString(LocalStorage* storage, const std::wstring& folder, const std::wstring& name,
                                 const std::wstring& path, const JsonPathArguments& arguments) {
  const Json::Value* document = storage ? storage->GetDocument(folder, name) : nullptr;
  return document ? JsonGetString(*document, path, arguments) : std::wstring();
}

std::wstring GetStoredModuleJsonString(LocalStorage* storage, const std::wstring& folder,
                                       const std::wstring& name, const std::wstring& key,
                                       const std::wstring& wanted, const std::wstring& path,
                                       const JsonPathArguments& arguments) {
  const Json::Value* document = storage ? storage->GetDocument(folder, name) : nullptr;
  const Json::Value* object = document ? FindJsonObjectByMember(*document, key, wanted) : nullptr;
  return object ? JsonGetString(*object, path, arguments) : std::wstring();
}

}  // namespace vasko
