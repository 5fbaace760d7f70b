// The read-only layer of the local storage: an archive's entries and their overlays.
#include "common/storage/local_storage.h"
#include "common/storage/stamped_file.h"
#include "common/system/path_text.h"
#include "common/util/json_merge.h"
#include "common/util/text.h"

namespace vasko {
namespace {

// Where a part of the archive begins: an overlay in its own folder, the base at the root.
std::wstring PartFolder(const std::wstring& extension) {
  const bool is_base = extension.empty() || extension == LocalStorage::ReadOnly::kBaseOnly;
  return is_base ? std::wstring() : L"extension/" + extension + L'/';
}

}  // namespace

LocalStorage::ReadOnly::ReadOnly(const std::wstring& archive_path, std::vector<std::wstring> extensions,
                                 const std::wstring& shared_folder, const std::wstring& tag)
    : extensions_(std::move(extensions)), index_path_(shared_folder + tag + L"_index.dat") {
  archive_.SetPath(archive_path);
  // An empty name would stand for every part at once.
  std::erase(extensions_, std::wstring());
}

const Json::Value* LocalStorage::ReadOnly::GetDocument(const std::wstring& folder, const std::wstring& name) {
  if (name.empty()) return nullptr;
  std::wstring key = DocumentKey(folder, name);
  auto found = documents_.find(key);
  if (found == documents_.end()) {
    auto document = LoadMergedDocument(folder, name);
    if (!document) return nullptr;
    found = documents_.emplace(std::move(key), std::move(*document)).first;
  }
  return &found->second;
}

std::optional<Json::Value> LocalStorage::ReadOnly::LoadMergedDocument(const std::wstring& folder,
                                                                      const std::wstring& name) {
  std::optional<Json::Value> merged;
  for (const std::wstring& part : PartsNamedBy({})) {
    const auto bytes = ReadBytes(folder, name, part);
    if (!bytes) continue;
    const std::wstring path = MakeFolderPath(PartFolder(part)) + RelativeFilePath(folder, name);
    auto document = ParseDocument(*bytes, path, ShowJsonSyntaxError);
    if (!document) return std::nullopt;
    if (merged) {
      MergeJson(*merged, *document);
    } else {
      merged = std::move(document);
    }
  }
  return merged;
}

const EntryPosition* LocalStorage::ReadOnly::FindEntry(const std::wstring& folder, const std::wstring& name,
                                                       const std::wstring& extension) {
  LoadIndex();
  for (const std::wstring& part : PartsNamedBy(extension)) {
    if (const EntryPosition* position = LookupEntry(folder, name, part)) return position;
  }
  return nullptr;
}

bool LocalStorage::ReadOnly::Contains(const std::wstring& folder, const std::wstring& name,
                                      const std::wstring& extension) {
  return FindEntry(folder, name, extension) != nullptr;
}

std::optional<Bytes> LocalStorage::ReadOnly::ReadBytes(const std::wstring& folder, const std::wstring& name,
                                                       const std::wstring& extension) {
  for (const std::wstring& part : PartsNamedBy(extension)) {
    const EntryPosition* position = FindEntry(folder, name, part);
    if (Bytes bytes; position && archive_.ReadAt(*position, bytes)) return bytes;
  }
  return std::nullopt;
}

DateTime LocalStorage::ReadOnly::ArchiveTime() const { return archive_.GetWriteTime({}); }

void LocalStorage::ReadOnly::LoadIndex() {
  if (!index_.IsEmpty()) return;
  const DateTime stamp = ArchiveTime();
  if (const auto file = ReadStampedFile(index_path_, stamp); file && index_.Load(*file)) return;
  // A cache that cannot be written only costs the next job the same work.
  WriteStampedFile(index_path_, index_.Rebuild(archive_.GetEntries()), stamp);
}

const EntryPosition* LocalStorage::ReadOnly::LookupEntry(const std::wstring& folder, const std::wstring& name,
                                                         const std::wstring& extension) const {
  const std::wstring entry_folder = EnsureTrailingChar(ReplaceSeparators(folder, L'/'), L'/');
  return index_.Find(ToLower(PartFolder(extension) + entry_folder + AddJsonExtension(name)));
}

std::vector<std::wstring> LocalStorage::ReadOnly::PartsNamedBy(const std::wstring& extension) const {
  if (!extension.empty()) return {extension};
  std::vector<std::wstring> parts{kBaseOnly};
  parts.insert(parts.end(), extensions_.begin(), extensions_.end());
  return parts;
}

}  // namespace vasko
