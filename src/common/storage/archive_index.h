// Where each entry of a zip archive lies, in the form of the file that caches it.
#pragma once

#include <string_view>
#include <vector>

#include "common/system/zip_archive.h"
#include "common/util/byte_buffer.h"
#include "common/util/bytes.h"

namespace vasko {

// The file holds a count, that many records (key, offset, number) in ascending order of key, and a CRC stamp.
// It is loaded for every job, so the keys are searched where they lie instead of being copied into a map.
class ArchiveIndex {
 public:
  ArchiveIndex() = default;
  ArchiveIndex(const ArchiveIndex&) = delete;
  ArchiveIndex& operator=(const ArchiveIndex&) = delete;

  // False, with the index left empty, for a file that is damaged or has no records.
  bool Load(ByteView file);
  // Takes the entries and answers the file that holds them.
  Bytes Rebuild(const EntryMap& entries);

  bool IsEmpty() const { return records_.empty(); }
  // Null for an unknown key.
  const EntryPosition* Find(std::wstring_view key) const;

 private:
  struct Record {
    std::wstring_view key;  // Into `buffer_`.
    EntryPosition position;
  };

  bool ReadRecords();

  ByteBuffer buffer_;
  std::vector<Record> records_;
};

}  // namespace vasko
