// The byte stream of the cache files and its CRC.
#include "common/util/byte_buffer.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vasko {
namespace {

constexpr std::size_t kStampSize = sizeof(std::uint32_t);

// A 16-bit polynomial and start value in a 32-bit register, most significant bit first: the files fix this.
constexpr std::uint32_t kCrcPolynomial = 0x1021;
constexpr std::uint32_t kCrcStart = 0xFFFF;

constexpr auto kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < table.size(); ++i) {
    std::uint32_t crc = i << 24;
    for (int bit = 0; bit < 8; ++bit) crc = crc << 1 ^ (crc >> 31 ? kCrcPolynomial : 0);
    table[i] = crc;
  }
  return table;
}();

}  // namespace

std::uint32_t ComputeCrc(ByteView bytes) {
  if (!bytes.data()) return 0;
  std::uint32_t crc = kCrcStart;
  for (const std::uint8_t byte : bytes) crc = kCrcTable[crc >> 24 ^ byte] ^ crc << 8;
  return crc;
}

bool CheckCrc(ByteView bytes, std::uint32_t expected) {
  return !bytes.empty() && expected != 0 && ComputeCrc(bytes) == expected;
}

bool ByteBuffer::Prepare(std::size_t size) {
  Reset();
  if (size > bytes_.max_size()) return false;
  bytes_.reserve(size);
  return true;
}

void ByteBuffer::AppendU32(std::uint32_t word) { std::memcpy(Extend(sizeof word), &word, sizeof word); }

void ByteBuffer::AppendUnits(std::wstring_view units) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(units.data());
  const std::size_t size = units.size() * sizeof(wchar_t);
  std::copy_n(bytes, size, Extend(size));
}

bool ByteBuffer::AppendString(std::wstring_view text) {
  if (text.size() >= UINT16_MAX) return false;
  std::wstring units(1, static_cast<wchar_t>(text.size() + 1));
  units.append(text).push_back(L'\0');
  AppendUnits(units);
  return true;
}

ByteView ByteBuffer::Finalize() {
  if (!stamped_) AppendU32(ComputeCrc(Data()));
  stamped_ = true;
  return Data();
}

bool ByteBuffer::LoadStamped(ByteView bytes) {
  Reset();
  if (bytes.size() < kStampSize) return false;
  const ByteView data = bytes.first(bytes.size() - kStampSize);
  std::uint32_t stamp;
  std::memcpy(&stamp, bytes.last(kStampSize).data(), kStampSize);
  if (!CheckCrc(data, stamp)) return false;
  bytes_.assign(data.begin(), data.end());
  return true;
}

std::optional<std::uint32_t> ByteBuffer::ReadU32() {
  std::uint32_t word;
  if (!Read(&word, sizeof word)) return std::nullopt;
  return word;
}

std::optional<std::wstring> ByteBuffer::ReadString() {
  const auto text = ReadStringView();
  return text ? std::optional<std::wstring>(*text) : std::nullopt;
}

std::optional<std::wstring_view> ByteBuffer::ReadStringView() {
  std::uint16_t count;
  if (!Read(&count, sizeof count) || count == 0 || Remaining() < count * sizeof(wchar_t)) return std::nullopt;
  // Every field has an even size, so the units are aligned.
  const auto* units = reinterpret_cast<const wchar_t*>(bytes_.data() + cursor_);
  cursor_ += count * sizeof(wchar_t);
  if (units[count - 1] != L'\0') return std::nullopt;
  return std::wstring_view(units, count - 1);
}

// Makes room for `size` more bytes in place of the stamp, and answers where they go.
std::uint8_t* ByteBuffer::Extend(std::size_t size) {
  const std::size_t end = cursor_ + Remaining();
  bytes_.resize(end + size);
  stamped_ = false;
  return bytes_.data() + end;
}

std::size_t ByteBuffer::Remaining() const { return bytes_.size() - (stamped_ ? kStampSize : 0) - cursor_; }

bool ByteBuffer::Read(void* out, std::size_t size) {
  if (Remaining() < size) return false;
  std::memcpy(out, bytes_.data() + cursor_, size);
  cursor_ += size;
  return true;
}

}  // namespace vasko
