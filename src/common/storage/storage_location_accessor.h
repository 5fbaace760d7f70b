// Reads and writes typed values at storage locations: "temp:", "local:" and "layout:" texts.
#pragma once

#include <json/value.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/storage/local_storage.h"

namespace vasko {

// Whatever is absent, of another type or at no valid location reads as 0, empty or false.
class StorageLocationAccessor {
 public:
  explicit StorageLocationAccessor(std::shared_ptr<LocalStorage> storage) : storage_(std::move(storage)) {}

  // Does not look into a layout's modules: their values count as absent.
  JsonKind GetType(const std::wstring& location) const;
  int GetNumber(const std::wstring& location) const;
  std::wstring GetString(const std::wstring& location) const;
  bool GetBoolean(const std::wstring& location) const;
  // Elements that are not texts are skipped.
  std::vector<std::wstring> GetStringArray(const std::wstring& location) const;

  // These change "temp:" locations and "local:" ones with a path, in memory, and ignore all others.
  void SetNumber(const std::wstring& location, int value);
  void SetString(const std::wstring& location, const std::wstring& value);
  void SetBoolean(const std::wstring& location, bool value);

 private:
  std::shared_ptr<LocalStorage> storage_;
};

// The first object at or below `node`, depth first, whose member `key` is the text `wanted`; else null.
const Json::Value* FindJsonObjectByMember(const Json::Value& node, const std::wstring& key,
                                          const std::wstring& wanted);

// The next three answer the empty text when there is no storage, no document or no text at the path.
std::wstring GetTempJsonString(LocalStorage* storage, const std::wstring& path,
                               const JsonPathArguments& arguments = {});
std::wstring GetStoredJsonString(LocalStorage* storage, const std::wstring& folder, const std::wstring& name,
                                 const std::wstring& path, const JsonPathArguments& arguments = {});
// The path starts at the object that FindJsonObjectByMember finds in the document.
std::wstring GetStoredModuleJsonString(LocalStorage* storage, const std::wstring& folder,
                                       const std::wstring& name, const std::wstring& key,
                                       const std::wstring& wanted, const std::wstring& path,
                                       const JsonPathArguments& arguments = {});

}  // namespace vasko
