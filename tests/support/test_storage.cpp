// A real LocalStorage over a real zip archive, made from files that a test writes inline.
#include "tests/support/test_storage.h"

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

}  // namespace vasko
