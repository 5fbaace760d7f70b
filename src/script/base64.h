// Base64 with the standard alphabet and no line breaks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/util/bytes.h"

namespace vasko {

std::string EncodeBase64(ByteView bytes);

// Nothing for a text with a character outside the alphabet. Scripts rely on the leniency: padding is
// optional, what follows the first '=' is ignored, and from a '}' on every character counts as 0.
std::optional<Bytes> DecodeBase64(std::string_view text);

}  // namespace vasko
