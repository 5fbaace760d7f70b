// The guarded file operations.
#include "common/system/file_util.h"

#include <shlwapi.h>

#include <algorithm>
#include <iterator>

#include "common/system/path_lock.h"
#include "common/system/path_text.h"
#include "common/util/guards.h"
#include "common/util/text.h"
#include "common/util/unique_handle.h"

namespace vasko::FileUtil {
namespace {

// Runs `body` under the path's lock. Without the lock, or after an exception, the result is empty.
template <class Body>
auto Guarded(const std::wstring& path, Body body) {
  return IgnoringErrors([&] {
    const PathLock lock(path);
    return lock ? body() : decltype(body())();
  });
}

bool IsDirectory(const std::wstring& path) { return !path.empty() && PathIsDirectoryW(path.c_str()); }

// A junction or a symbolic link. `folder` ends in a separator, with which it would name the link's target.
bool IsLink(const std::wstring& folder) {
  const DWORD attributes = GetFileAttributesW(folder.substr(0, folder.find_last_not_of(L"\\/") + 1).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

std::optional<WIN32_FIND_DATAW> Find(const std::wstring& path) {
  WIN32_FIND_DATAW found{};
  if (!UniqueFind(FindFirstFileW(path.c_str(), &found))) return std::nullopt;
  return found;
}

// Calls `visit(name, is_folder)` for what `folder` holds.
template <class Visit>
void ForEachEntry(const std::wstring& folder, Visit visit) {
  WIN32_FIND_DATAW entry{};
  const UniqueFind search(FindFirstFileW((folder + L'*').c_str(), &entry));
  if (!search) return;
  do {
    const std::wstring name = entry.cFileName;
    if (name != L"." && name != L"..") visit(name, (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
  } while (FindNextFileW(search.Get(), &entry));
}

void MakeParentDir(const std::wstring& path) {
  if (const auto end = path.rfind(L'\\'); end != std::wstring::npos) MakeDir(path.substr(0, end));
}

UniqueKernelHandle OpenExisting(const std::wstring& path, DWORD access, DWORD sharing) {
  return UniqueKernelHandle(
      CreateFileW(path.c_str(), access, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool ReadRange(const std::wstring& path, Bytes& out, std::uint64_t offset, std::uint32_t max_bytes) {
  const UniqueKernelHandle file = OpenExisting(path, GENERIC_READ, FILE_SHARE_READ);
  LARGE_INTEGER file_size;
  if (!file || !GetFileSizeEx(file.Get(), &file_size)) return false;
  const std::uint64_t size = file_size.QuadPart;
  if (size == 0 || max_bytes == 0) return true;
  if (offset >= size) return false;

  const LARGE_INTEGER start{.QuadPart = static_cast<LONGLONG>(offset)};
  if (offset != 0 && !SetFilePointerEx(file.Get(), start, nullptr, FILE_BEGIN)) return false;
  const auto count = static_cast<DWORD>(std::min<std::uint64_t>(size - offset, max_bytes));
  out.resize(count);
  DWORD read = 0;
  return ReadFile(file.Get(), out.data(), count, &read, nullptr) && read == count;
}

// The zero file time for a missing file.
FILETIME LastWriteTime(const std::wstring& path) {
  return Find(path).value_or(WIN32_FIND_DATAW{}).ftLastWriteTime;
}

std::optional<DateTime> ToDateTime(const FILETIME& file_time) {
  SYSTEMTIME time;
  if (!FileTimeToSystemTime(&file_time, &time)) return std::nullopt;
  return DateTime(time);
}

}  // namespace

bool Read(const std::wstring& path, Bytes& out, std::uint64_t offset, std::uint32_t max_bytes) {
  return Guarded(path, [&] {
    const bool read = IgnoringErrors([&] { return ReadRange(path, out, offset, max_bytes); });
    if (!read) out.clear();
    return read;
  });
}

bool Write(const std::wstring& path, ByteView bytes, const AccessList* access, DWORD flags_and_attributes) {
  return Guarded(path, [&] {
    MakeParentDir(path);
    const UniqueKernelHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                              SecurityAttributes(access).Get(), CREATE_ALWAYS,
                                              flags_and_attributes, nullptr));
    if (!file) return false;
    DWORD written = 0;
    return bytes.empty() ||
           (WriteFile(file.Get(), bytes.data(), bytes.size(), &written, nullptr) && written == bytes.size());
  });
}

bool Replace(const std::wstring& path, ByteView bytes) {
  return Guarded(path, [&] {
    const std::wstring draft = path + L'~';
    if (Write(draft, bytes) && MoveFileExW(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
      return true;
    DeleteFileW(draft.c_str());
    return false;
  });
}

bool Exists(const std::wstring& path) {
  return Guarded(path, [&] {
    // The search also answers for wildcards and short names.
    const auto found = Find(path);
    return found && ToLower(found->cFileName) == ToLower(LastPathComponent(path));
  });
}

bool DirectoryExists(const std::wstring& path) {
  return Guarded(path, [&] { return IsDirectory(path); });
}

bool MakeDir(const std::wstring& path, const AccessList* access) {
  return IgnoringErrors([&] {
    const PathLock lock(path);
    // Without the lock nothing is created, but a folder that is there already still counts.
    if (!lock || IsDirectory(path)) return IsDirectory(path);
    SecurityAttributes attributes(access);
    std::wstring level;
    for (const std::wstring& item : SplitString(path, L"\\", /*drop_trailing_empty=*/true)) {
      level += item + L'\\';
      if (!IsDirectory(level)) CreateDirectoryW(level.c_str(), attributes.Get());
    }
    return IsDirectory(path);
  });
}

bool Remove(const std::wstring& path) {
  return Guarded(path, [&] { return DeleteFileW(path.c_str()) != FALSE; });
}

bool Copy(const std::wstring& source, const std::wstring& target, bool overwrite) {
  const auto copy = [&] {
    MakeParentDir(target);
    return CopyFileW(source.c_str(), target.c_str(), !overwrite) != FALSE;
  };
  return IgnoringErrors([&] {
    // In the order of the mutex names, or two copies in opposite directions could wait for each other.
    const bool source_first = ReplaceSeparators(source, L'/') < ReplaceSeparators(target, L'/');
    return Guarded(source_first ? source : target,
                   [&] { return Guarded(source_first ? target : source, copy); });
  });
}

std::vector<std::wstring> ListFiles(const std::wstring& folder) {
  // Without its separator the search would match the folder's siblings by their names' beginning.
  if (folder.empty() || (folder.back() != L'\\' && folder.back() != L'/')) return {};
  return Guarded(folder, [&] {
    std::vector<std::wstring> files;
    ForEachEntry(folder, [&](const std::wstring& name, bool is_folder) {
      if (is_folder) {
        std::ranges::move(ListFiles(folder + name + L'\\'), std::back_inserter(files));
      } else {
        files.push_back(ReplaceSeparators(folder, L'/') + name);
      }
    });
    return files;
  });
}

bool RemoveDir(const std::wstring& folder) {
  const std::wstring path = IgnoringErrors([&] { return EnsureTrailingChar(folder, L'\\'); });
  if (path.empty()) return false;
  return Guarded(path, [&] {
    if (!IsLink(path)) {
      ForEachEntry(path, [&](const std::wstring& name, bool is_folder) {
        is_folder ? RemoveDir(path + name) : Remove(path + name);
      });
    }
    return RemoveDirectoryW(path.c_str()) != FALSE;
  });
}

bool CopyDir(const std::wstring& source, const std::wstring& target, bool overwrite) {
  if (!IsDirectory(source) || target.empty()) return false;
  const std::wstring from = EnsureTrailingChar(source, L'\\');
  const std::wstring to = EnsureTrailingChar(target, L'\\');
  bool copied_all = true;
  for (const std::wstring& file : ListFiles(from)) {
    if (!Copy(file, to + ReplaceSeparators(file.substr(from.size()), L'\\'), overwrite)) copied_all = false;
  }
  return copied_all;
}

DateTime GetWriteTime(const std::wstring& path) {
  return Guarded(path, [&] { return ToDateTime(LastWriteTime(path)).value_or(DateTime()); });
}

DateTime GetLocalWriteTime(const std::wstring& path) {
  return Guarded(path, [&] {
    const FILETIME utc = LastWriteTime(path);
    FILETIME local;
    return FileTimeToLocalFileTime(&utc, &local) ? ToDateTime(local).value_or(DateTime()) : DateTime();
  });
}

std::optional<DateTime> TryGetWriteTime(const std::wstring& path) {
  return Guarded(path, [&] {
    const auto found = Find(path);
    return found ? ToDateTime(found->ftLastWriteTime) : std::nullopt;
  });
}

bool SetTimes(const std::wstring& path, const DateTime& time) {
  return Guarded(path, [&] {
    const UniqueKernelHandle file = OpenExisting(path, GENERIC_WRITE, /*sharing=*/0);
    const SYSTEMTIME system_time = time.ToSystemTime();
    FILETIME file_time;
    return file && SystemTimeToFileTime(&system_time, &file_time) &&
           SetFileTime(file.Get(), &file_time, &file_time, &file_time);
  });
}

}  // namespace vasko::FileUtil
