// A real LocalStorage over a real zip archive, made from files that a test writes inline.
#pragma once

#include "common/util/win32.h"

#include <shlobj.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/storage/local_storage.h"
#include "tests/support/scratch.h"
#include "tests/support/swapped_import.h"

namespace vasko {

// Its user folder and its caches belong to no other test, and go with it.
//
//   TestStorage storage({{"gui/layout/main.dij", R"({...})"}});
//   DIContainerRepository repository(storage.Get(), L"gui/layout");
class TestStorage {
 public:
  using Files = vasko::Files;

  explicit TestStorage(const Files& files = {}, std::vector<std::wstring> extensions = {});
  // Without this one, a list of two files would also read as the two arguments of a copy.
  explicit TestStorage(std::initializer_list<std::pair<const char*, std::string>> files)
      : TestStorage(Files(files.begin(), files.end())) {}
  ~TestStorage();
  TestStorage(const TestStorage&) = delete;
  TestStorage& operator=(const TestStorage&) = delete;

  const std::shared_ptr<LocalStorage>& Get() const { return storage_; }
  LocalStorage* operator->() const { return storage_.get(); }

  // Starts over with a new storage on the same files, as the next job would.
  void Reopen();

  // Paths are relative to the user's folder and written with backslashes.
  void PutUserFile(const std::wstring& path, const std::string& content) const;
  // Empty for a missing file.
  std::string UserFile(const std::wstring& path) const;

  // Holds the archive's index, and ends in a backslash.
  std::wstring SharedFolder() const;
  std::wstring ArchivePath() const;

 private:
  ScratchFolder folder_;
  std::wstring name_ = UniqueName(L"Storage");
  std::vector<std::wstring> extensions_;
  std::shared_ptr<LocalStorage> storage_;
};

// While it lives, the program's shared application-data folder is `name`, and cannot be had when that is
// empty: the user's folders come out without their drive or their root. What lands where those lead, in the
// current folder or at the root of its drive, goes with it.
class DataFolderWithoutRoot {
 public:
  explicit DataFolderWithoutRoot(const std::wstring& name);
  ~DataFolderWithoutRoot();
  DataFolderWithoutRoot(const DataFolderWithoutRoot&) = delete;
  DataFolderWithoutRoot& operator=(const DataFolderWithoutRoot&) = delete;

 private:
  std::wstring previous_folder_;
  ScratchFolder current_;
  SwappedImport<decltype(SHGetSpecialFolderPathW)> data_folder_;
};

}  // namespace vasko
