// The framing of stored blocks.
#include "common/storage/compression.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>

#include "common/util/guards.h"

namespace vasko {
namespace {

constexpr std::size_t kLengthSize = sizeof(std::uint32_t);

// At best deflate spends two bits on a run of 258 bytes.
constexpr std::uint64_t kMaxExpansion = 258 * 4;

}  // namespace

std::optional<Bytes> CompressBytes(ByteView content) {
  return IgnoringErrors([&]() -> std::optional<Bytes> {
    if (content.empty()) return std::nullopt;
    const std::uint32_t length = content.size();
    uLongf stream_size = compressBound(length);
    Bytes block(kLengthSize + stream_size);
    std::memcpy(block.data(), &length, kLengthSize);
    if (compress(block.data() + kLengthSize, &stream_size, content.data(), length) != Z_OK)
      return std::nullopt;
    block.resize(kLengthSize + stream_size);
    return block;
  });
}

std::optional<Bytes> DecompressBytes(ByteView block) {
  return IgnoringErrors([&]() -> std::optional<Bytes> {
    if (block.size() <= kLengthSize) return std::nullopt;
    std::uint32_t length = 0;
    std::memcpy(&length, block.data(), kLengthSize);
    const ByteView stream = block.subspan(kLengthSize);
    // A damaged length must not cost the printing application gigabytes.
    if (length > stream.size() * kMaxExpansion) return std::nullopt;

    Bytes content(length);
    uLongf filled = length;
    if (uncompress(content.data(), &filled, stream.data(), stream.size()) != Z_OK) return std::nullopt;
    return content;
  });
}

}  // namespace vasko
