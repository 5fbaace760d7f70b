// Where each entry of a zip archive lies, in the form of the file that caches it.
#include "common/storage/archive_index.h"

#include <algorithm>
#include <utility>

namespace vasko {
namespace {

constexpr std::size_t kInitialFileSize = 65536;
// The key's length, its NUL and the position.
constexpr std::size_t kMinRecordSize = 2 + 2 + 8;

}  // namespace

bool ArchiveIndex::Load(ByteView file) {
  records_.clear();
  return buffer_.LoadStamped(file) && ReadRecords();
}

Bytes ArchiveIndex::Rebuild(const EntryMap& entries) {
  records_.clear();
  buffer_.Prepare(kInitialFileSize);
  buffer_.AppendU32(entries.size());
  for (const auto& [key, position] : entries) {
    buffer_.AppendString(key);
    buffer_.AppendU32(position.offset);
    buffer_.AppendU32(position.number);
  }
  const ByteView file = buffer_.Finalize();
  ReadRecords();
  return {file.begin(), file.end()};
}

const EntryPosition* ArchiveIndex::Find(std::wstring_view key) const {
  const auto found = std::ranges::lower_bound(records_, key, {}, &Record::key);
  return found != records_.end() && found->key == key ? &found->position : nullptr;
}

bool ArchiveIndex::ReadRecords() {
  const std::uint32_t count = buffer_.ReadU32().value_or(0);
  if (count == 0 || count > buffer_.Data().size() / kMinRecordSize) return false;

  std::vector<Record> records;
  records.reserve(count);
  while (records.size() < count) {
    const auto key = buffer_.ReadStringView();
    const auto offset = buffer_.ReadU32();
    const auto number = buffer_.ReadU32();
    if (!key || !offset || !number) return false;
    records.push_back({*key, {*offset, *number}});
  }
  // Other programs write this file too. Of equal keys the first counts.
  if (!std::ranges::is_sorted(records, {}, &Record::key)) std::ranges::stable_sort(records, {}, &Record::key);
  records_ = std::move(records);
  return true;
}

}  // namespace vasko
