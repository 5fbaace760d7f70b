// Files and folders. Every operation holds its path's machine-wide lock, and fails by its result alone.
#pragma once

#include "common/util/win32.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/system/security_descriptor.h"
#include "common/util/bytes.h"
#include "common/util/date_time.h"

namespace vasko::FileUtil {

inline constexpr std::uint32_t kWholeFile = 0xFFFFFFFF;

// A failed read empties `out`. With nothing to read (an empty file, `max_bytes` 0) it succeeds and leaves
// `out` as it was.
bool Read(const std::wstring& path, Bytes& out, std::uint64_t offset = 0,
          std::uint32_t max_bytes = kWholeFile);

// Writes the file anew, and creates the folders on the way.
bool Write(const std::wstring& path, ByteView bytes, const AccessList* access = nullptr,
           DWORD flags_and_attributes = FILE_ATTRIBUTE_NORMAL);

// Like Write, but a failure leaves the old content in place.
bool Replace(const std::wstring& path, ByteView bytes);

// Files and folders both count. The last separator must be a '\'.
bool Exists(const std::wstring& path);
bool DirectoryExists(const std::wstring& path);

// Creates every missing level. True when the folder exists afterwards.
bool MakeDir(const std::wstring& path, const AccessList* access = nullptr);

bool Remove(const std::wstring& path);

// Creates the folders on the way to the target.
bool Copy(const std::wstring& source, const std::wstring& target, bool overwrite);

// Every file below `folder`, as full paths written with '/'. Nothing for a folder without its trailing
// separator.
std::vector<std::wstring> ListFiles(const std::wstring& folder);

// Removes the folder with all that it holds. A junction or link is removed, but not what it leads to.
bool RemoveDir(const std::wstring& folder);

// Copies as many of the files as it can, and no empty folders. True when it copied them all.
bool CopyDir(const std::wstring& source, const std::wstring& target, bool overwrite);

// In UTC; 1601-01-01 00:00:00 for a missing file.
DateTime GetWriteTime(const std::wstring& path);
DateTime GetLocalWriteTime(const std::wstring& path);
// In UTC; nothing for a missing file.
std::optional<DateTime> TryGetWriteTime(const std::wstring& path);

// Sets the creation, last-access and last-write time to `time`, taken as UTC.
bool SetTimes(const std::wstring& path, const DateTime& time);

}  // namespace vasko::FileUtil
