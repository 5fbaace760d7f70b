// Keeps a StringHash in a file: the count, a header, an identity text, the pairs, and a CRC stamp.
#include "common/storage/string_cache.h"

#include <optional>
#include <utility>
#include <vector>

#include "common/host/borrowed.h"
#include "common/storage/stamped_file.h"
#include "common/system/driver_folders.h"
#include "common/util/byte_buffer.h"

namespace vasko {
namespace {

constexpr wchar_t kCheckIdentity[] = L"enable_id_check";
constexpr wchar_t kIgnoreIdentity[] = L"disable_id_check";

using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;

// Nothing for a cache that ends early or has another identity.
std::optional<Pairs> ReadPairs(ByteBuffer& buffer, const std::wstring& identity) {
  const auto count = buffer.ReadU32();
  if (!count) return std::nullopt;
  const auto header = buffer.ReadString();
  const auto stored_identity = buffer.ReadString();
  if (*count > 0 && (!header || !stored_identity)) return std::nullopt;
  if (header == kCheckIdentity && stored_identity.value_or(L"") != identity) return std::nullopt;

  Pairs pairs;
  while (pairs.size() < *count) {
    auto key = buffer.ReadString();
    auto value = buffer.ReadString();
    if (!key || !value) return std::nullopt;
    pairs.emplace_back(std::move(*key), std::move(*value));
  }
  return pairs;
}

}  // namespace

StringCache::StringCache(const std::wstring& file_name, PrinterHandleIF* printer)
    : path_(GetUserDriverFolder(CopyText(printer->GetDriverName()), kCommonFolderName, /*no_user=*/true) +
            file_name) {}

bool StringCache::Save(const StringHash& table, std::uint32_t buffer_size, const DateTime& stamp,
                       bool check_identity, const std::wstring& identity) const {
  ByteBuffer buffer;
  if (!table.KeepsOrder() || !buffer.Prepare(buffer_size)) return false;
  buffer.AppendU32(table.Count());
  buffer.AppendString(check_identity ? kCheckIdentity : kIgnoreIdentity);
  if (!buffer.AppendString(identity)) return false;
  for (const StringHash::Element* element : table.NewestFirst()) {
    if (!buffer.AppendString(element->first) || !buffer.AppendString(element->second)) return false;
  }
  return WriteStampedFile(path_, buffer.Finalize(), stamp);
}

bool StringCache::Load(StringHash& table, const DateTime& stamp, const std::wstring& identity) const {
  const auto file = ReadStampedFile(path_, stamp);
  ByteBuffer buffer;
  if (!file || !buffer.LoadStamped(*file)) return false;
  auto pairs = ReadPairs(buffer, identity);
  if (!pairs) return false;
  for (auto& [key, value] : *pairs) table.Set(std::move(key), std::move(value));
  return true;
}

}  // namespace vasko
