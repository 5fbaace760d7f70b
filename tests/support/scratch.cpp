// Written on plain Win32 and minizip, so that a fault in the library's own file code cannot hide here.
#include "tests/support/scratch.h"

#include "common/util/win32.h"

#include <shlobj.h>
#include <zip.h>
// After zip.h, which it needs.
#include <iowin32.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "common/util/unique_handle.h"

namespace vasko {
namespace {

void Require(bool succeeded, const char* what) {
  if (!succeeded) throw std::runtime_error(what);
}

void MakeFoldersFor(const std::wstring& path) {
  for (size_t end = 2; (end = path.find_first_of(L"\\/", end + 1)) != path.npos;) {
    CreateDirectoryW(path.substr(0, end).c_str(), nullptr);
  }
}

std::wstring SpecialFolder(int id) {
  wchar_t path[MAX_PATH] = L"";
  SHGetFolderPathW(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, path);
  return path;
}

}  // namespace

std::wstring UniqueName(const std::wstring& prefix) {
  static std::atomic<int> count;
  return prefix + std::to_wstring(GetCurrentProcessId()) + L"t" + std::to_wstring(GetTickCount()) + L"n" +
         std::to_wstring(++count);
}

void WriteWholeFile(const std::wstring& path, const std::string& content) {
  MakeFoldersFor(path);
  const UniqueKernelHandle file(
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  Require(file && WriteFile(file.Get(), content.data(), content.size(), &written, nullptr),
          "cannot write a file");
}

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
  const UniqueKernelHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                            nullptr, OPEN_EXISTING, 0, nullptr));
  if (!file) return std::nullopt;
  std::string content(GetFileSize(file.Get(), nullptr), '\0');
  DWORD read = 0;
  Require(ReadFile(file.Get(), content.data(), content.size(), &read, nullptr), "cannot read a file");
  return content;
}

void WriteZip(const std::wstring& path, const Files& entries, bool compress) {
  MakeFoldersFor(path);
  zlib_filefunc64_def wide_paths;
  fill_win32_filefunc64W(&wide_paths);
  const zipFile zip = zipOpen2_64(path.c_str(), APPEND_STATUS_CREATE, nullptr, &wide_paths);
  Require(zip, "cannot create an archive");

  zip_fileinfo info{};
  info.tmz_date = {.tm_sec = 0, .tm_min = 30, .tm_hour = 10, .tm_mday = 17, .tm_mon = 4, .tm_year = 2020};
  for (const auto& [name, content] : entries) {
    zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, compress ? Z_DEFLATED : 0,
                        compress ? Z_DEFAULT_COMPRESSION : 0);
    zipWriteInFileInZip(zip, content.data(), content.size());
    zipCloseFileInZip(zip);
  }
  Require(zipClose(zip, nullptr) == ZIP_OK, "cannot write an archive");
}

void RemoveTree(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  UniqueFind find(FindFirstFileW((folder + L"\\*").c_str(), &found));
  for (bool more = static_cast<bool>(find); more; more = FindNextFileW(find.Get(), &found)) {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    const std::wstring path = folder + L"\\" + name;
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!DeleteFileW(path.c_str()) && !RemoveDirectoryW(path.c_str()) &&
        !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
      RemoveTree(path);
    }
  }
  find.Reset();
  RemoveDirectoryW(folder.c_str());
}

void RemoveStoredData(const std::wstring& name) {
  Require(!name.empty(), "no name");
  for (const wchar_t* key : {L"SOFTWARE\\QORVA\\JOBCODEv2\\", L"SOFTWARE\\QORVA\\QORVA_DRV\\"}) {
    RegDeleteTreeW(HKEY_CURRENT_USER, (key + name).c_str());
  }
  RemoveTree(SpecialFolder(CSIDL_COMMON_APPDATA) + L"\\QORVA_DRV\\" + name);
  RemoveTree(SpecialFolder(CSIDL_SYSTEM) + L"\\spool\\drivers\\w32x86\\3\\QORVA_DRV\\" + name);
}

std::wstring ProgramFolder() {
  wchar_t buffer[MAX_PATH];
  const std::wstring path(buffer, GetModuleFileNameW(nullptr, buffer, MAX_PATH));
  return path.substr(0, path.rfind(L'\\') + 1);
}

std::wstring SourceFolder() {
  // Wine shows the root of the machine's file system as drive Z.
  std::wstring path = L"Z:" VASKO_SOURCE_FOLDER "/";
  std::ranges::replace(path, L'/', L'\\');
  return path;
}

ScratchFolder::ScratchFolder() {
  wchar_t temp[MAX_PATH];
  path_ = std::wstring(temp, GetTempPathW(MAX_PATH, temp)) + UniqueName(L"vasko") + L"\\";
  MakeFoldersFor(path_);
}

std::wstring ScratchFolder::Write(const std::wstring& name, const std::string& content) const {
  WriteWholeFile(Path(name), content);
  return Path(name);
}

std::wstring ScratchFolder::Zip(const std::wstring& name, const Files& entries, bool compress) const {
  WriteZip(Path(name), entries, compress);
  return Path(name);
}

}  // namespace vasko
