// The byte stream of the cache files: words and counted strings, closed by a CRC stamp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/util/bytes.h"

namespace vasko {

// Detects damage, not tampering. 0 for a view without storage.
std::uint32_t ComputeCrc(ByteView bytes);
// Never true for no bytes or an expected value of 0.
bool CheckCrc(ByteView bytes, std::uint32_t expected);

// Either written (Prepare, appends, Finalize) or read (LoadStamped, reads). Everything is little-endian.
// Only std::bad_alloc leaves an operation, and an append that throws has stored nothing.
class ByteBuffer {
 public:
  // Empties the buffer and makes room for `size` bytes. It grows beyond them when needed.
  bool Prepare(std::size_t size);

  // Appending to a stamped buffer removes the stamp.
  void AppendU32(std::uint32_t word);
  void AppendUnits(std::wstring_view units);
  // A 16-bit count, then the units and a NUL. False, with nothing stored, when the count cannot hold them.
  bool AppendString(std::wstring_view text);

  // Stamps the data, once, and answers the bytes to store.
  ByteView Finalize();
  // The bytes from the read position on.
  ByteView Data() const { return ByteView(bytes_).subspan(cursor_); }

  // Takes the bytes only when their stamp matches; otherwise the buffer is empty.
  bool LoadStamped(ByteView bytes);
  // Nothing means damage: the data ends too early, or a string lacks its NUL.
  std::optional<std::uint32_t> ReadU32();
  std::optional<std::wstring> ReadString();
  // The same without a copy: the text is good until the buffer changes.
  std::optional<std::wstring_view> ReadStringView();
  bool AtEnd() const { return Remaining() == 0; }

  void Reset() { *this = ByteBuffer(); }

 private:
  std::uint8_t* Extend(std::size_t size);
  std::size_t Remaining() const;
  bool Read(void* out, std::size_t size);

  Bytes bytes_;
  std::size_t cursor_ = 0;
  bool stamped_ = false;
};

}  // namespace vasko
