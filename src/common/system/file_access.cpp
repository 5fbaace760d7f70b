// File access over the local file system and over a zip archive.
#include "common/system/file_access.h"

#include "common/system/file_util.h"

namespace vasko {

std::vector<std::wstring> LocalFileAccess::ListFiles(const std::wstring& folder) const {
  return FileUtil::ListFiles(folder);
}

bool LocalFileAccess::Read(const std::wstring& name, Bytes& out) const { return FileUtil::Read(name, out); }

bool LocalFileAccess::Write(const std::wstring& name, ByteView bytes) { return FileUtil::Write(name, bytes); }

DateTime LocalFileAccess::GetWriteTime(const std::wstring& name) const {
  return FileUtil::GetWriteTime(name);
}

bool ArchiveFileAccess::SetPath(const std::wstring& path) {
  if (path.empty()) return false;
  path_ = path;
  return true;
}

std::vector<std::wstring> ArchiveFileAccess::ListFiles(const std::wstring& folder) const {
  const auto archive = ZipArchive::Create(path_);
  if (!archive) return {};
  std::vector<std::wstring> names = archive->ListEntries();
  const std::wstring prefix = ZipArchive::NormalizeName(folder);
  std::erase_if(names, [&](const std::wstring& name) { return !name.starts_with(prefix); });
  return names;
}

bool ArchiveFileAccess::Read(const std::wstring& name, Bytes& out) const {
  const auto archive = ZipArchive::Create(path_);
  return archive && archive->ReadEntry(name, out);
}

bool ArchiveFileAccess::Write(const std::wstring& /*name*/, ByteView /*bytes*/) { return false; }

DateTime ArchiveFileAccess::GetWriteTime(const std::wstring& name) const {
  if (name.empty()) return FileUtil::GetWriteTime(path_);
  const auto archive = ZipArchive::Create(path_);
  return archive ? archive->EntryTime(name) : DateTime();
}

bool ArchiveFileAccess::ReadAt(EntryPosition position, Bytes& out) const {
  const auto archive = ZipArchive::Create(path_);
  return archive && archive->ReadAt(position, out);
}

EntryMap ArchiveFileAccess::GetEntries() const {
  const auto archive = ZipArchive::Create(path_);
  return archive ? archive->Entries() : EntryMap();
}

}  // namespace vasko
