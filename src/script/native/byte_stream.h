// A run of bytes that a script builds by appending.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "script/native/memory.h"

namespace vasko::Native {

class ByteStream {
 public:
  // Every byte, zeros included. When the allocation fails the stream stays as it was.
  ByteStream& Append(const std::string& bytes);

  // Shares the bytes written so far. Later writes do not change the block.
  Memory memory() const { return array_ ? Memory(array_, length_) : Memory(); }

 private:
  void Grow(std::uint64_t needed);

  std::shared_ptr<SharedArray> array_;
  std::uint32_t capacity_ = 0;
  std::uint32_t length_ = 0;
};

}  // namespace vasko::Native
