// Reads the entries of a zip file, by name or by position.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/util/bytes.h"
#include "common/util/date_time.h"

namespace vasko {

struct EntryPosition {
  std::uint32_t offset;  // Of the entry's record in the central directory.
  std::uint32_t number;

  bool operator==(const EntryPosition&) const = default;
};

// By lower-case name.
using EntryMap = std::map<std::wstring, EntryPosition>;

// Names are narrow in the archive, in the code page of the user's interface language.
class ZipArchive {
 public:
  // Null when the file cannot be opened as a zip archive.
  static std::unique_ptr<ZipArchive> Create(const std::wstring& path);

  // Lower case, with '/' as the separator and without a leading "./" or "/".
  static std::wstring NormalizeName(const std::wstring& name);

  // Leaves out folders and names of more than 259 bytes. Of names that differ only in case, the first counts.
  const EntryMap& Entries();
  // In ascending order.
  std::vector<std::wstring> ListEntries();

  // Replaces `out`. A missing or damaged entry gives false and no bytes.
  bool ReadEntry(const std::wstring& name, Bytes& out);
  // Appends to `out`, and only when the whole entry is sound.
  bool ReadAt(EntryPosition position, Bytes& out);

  // The time as stored, without a zone; the zero stamp for a missing entry.
  DateTime EntryTime(const std::wstring& name);
  // 0 for a missing entry.
  std::uint32_t EntryCrc(const std::wstring& name);

 private:
  struct Closer {
    void operator()(void* handle) const;
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  ZipArchive() = default;

  bool Open(const std::wstring& path);
  bool Locate(const std::wstring& name);
  std::wstring CurrentEntryName();
  bool AppendCurrentEntry(Bytes& out);

  std::unique_ptr<std::FILE, Closer> file_;
  std::unique_ptr<void, Closer> handle_;
  EntryMap entries_;  // Filled on first need.
};

}  // namespace vasko
