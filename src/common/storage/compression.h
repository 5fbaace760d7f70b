// The framing of stored blocks: a little-endian 32-bit length of the content, then its zlib stream.
#pragma once

#include <optional>

#include "common/util/bytes.h"

namespace vasko {

// Nothing for empty content.
std::optional<Bytes> CompressBytes(ByteView content);

// Nothing for a damaged block. The answer has the declared length, filled up with zeros if need be.
std::optional<Bytes> DecompressBytes(ByteView block);

}  // namespace vasko
