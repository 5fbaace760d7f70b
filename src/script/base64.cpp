// Three bytes are four characters of six bits each.
#include "script/base64.h"

#include <cstdint>

namespace vasko {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string EncodeBase64(ByteView bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t start = 0; start < bytes.size(); start += 3) {
    const size_t left = bytes.size() - start;
    std::uint32_t group = 0;
    for (size_t i = 0; i < 3; ++i) group = group << 8 | (i < left ? bytes[start + i] : 0);
    for (size_t i = 0; i < 4; ++i) text += i <= left ? kAlphabet[group >> (18 - 6 * i) & 0x3F] : '=';
  }
  return text;
}

std::optional<Bytes> DecodeBase64(std::string_view text) {
  const std::string_view data = text.substr(0, text.find('='));
  const std::string_view read = data.substr(0, data.find('}'));
  Bytes bytes;
  for (size_t start = 0; start < data.size(); start += 4) {
    std::uint32_t group = 0;
    for (size_t i = start; i < start + 4; ++i) {
      const size_t value = i < read.size() ? kAlphabet.find(read[i]) : 0;
      if (value == kAlphabet.npos) return std::nullopt;
      group = group << 6 | value;
    }
    for (const int shift : {16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(group >> shift));
  }
  // A lone last character gives a whole group.
  if (const size_t rest = data.size() % 4; rest >= 2) bytes.resize(bytes.size() - (4 - rest));
  return bytes;
}

}  // namespace vasko
