// A real LocalStorage over a real zip archive, made from files that a test writes inline.
#include "tests/support/test_storage.h"

#include <cwchar>
#include <utility>

#include "common/system/driver_folders.h"

namespace vasko {

TestStorage::TestStorage(const Files& files, std::vector<std::wstring> extensions)
    : extensions_(std::move(extensions)) {
  WriteZip(ArchivePath(), files);
  Reopen();
}

TestStorage::~TestStorage() { RemoveStoredData(name_); }

void TestStorage::Reopen() {
  storage_ = LocalStorage::Create(name_, L"Dir1", ArchivePath(), extensions_, kModuleArchiveTag);
}

void TestStorage::PutUserFile(const std::wstring& path, const std::string& content) const {
  WriteWholeFile(storage_->UserFolder() + path, content);
}

std::string TestStorage::UserFile(const std::wstring& path) const {
  return ReadWholeFile(storage_->UserFolder() + path).value_or("");
}

std::wstring TestStorage::SharedFolder() const {
  return GetUserDriverFolder(name_, kCommonFolderName, /*no_user=*/true);
}

std::wstring TestStorage::ArchivePath() const { return folder_.Path(L"module.cfz"); }

DataFolderWithoutRoot::DataFolderWithoutRoot(const std::wstring& name)
    : data_folder_("SHGetSpecialFolderPathW", [name](HWND, LPWSTR folder, int, BOOL) {
        return !name.empty() && std::wcscpy(folder, name.c_str());
      }) {
  wchar_t folder[MAX_PATH] = L"";
  previous_folder_.assign(folder, GetCurrentDirectoryW(MAX_PATH, folder));
  SetCurrentDirectoryW(current_.Path().c_str());
}

DataFolderWithoutRoot::~DataFolderWithoutRoot() {
  SetCurrentDirectoryW(previous_folder_.c_str());
  RemoveTree(current_.Path().substr(0, 3) + L"QORVA_DRV");
}

}  // namespace vasko
