// A real LocalStorage over a real zip archive, made from files that a test writes inline.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/storage/local_storage.h"

namespace vasko {

// Its user folder and its caches belong to no other test, and go with it.
//
//   TestStorage storage({{"gui/layout/main.dij", R"({...})"}});
//   DIContainerRepository repository(storage.Get(), L"gui/layout");
class TestStorage {
 public:
  // Entry names and contents.
  using Files = std::vector<std::pair<std::string, std::string>>;

  explicit TestStorage(const Files& files = {}, std::vector<std::wstring> extensions = {});
  ~TestStorage();
  TestStorage(const TestStorage&) = delete;
  TestStorage& operator=(const TestStorage&) = delete;

  const std::shared_ptr<LocalStorage>& Get() const { return storage_; }
  LocalStorage* operator->() const { return storage_.get(); }

  // Starts over with a new storage on the same files, as the next job would.
  void Reopen();

  // Paths are relative to the user's folder and written with backslashes.
  void PutUserFile(const std::wstring& path, std::string_view content) const;
  // Empty for a missing file.
  std::string UserFile(const std::wstring& path) const;

  // Holds the archive's index, and ends in a backslash.
  std::wstring SharedFolder() const;
  std::wstring ArchivePath() const;

 private:
  std::wstring name_;
  std::vector<std::wstring> extensions_;
  std::shared_ptr<LocalStorage> storage_;
};

}  // namespace vasko
