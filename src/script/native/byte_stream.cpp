// The stream moves to a new array when it grows: blocks may still share the old one.
#include "script/native/byte_stream.h"

#include <algorithm>
#include <new>
#include <utility>

namespace vasko::Native {
namespace {

constexpr std::uint64_t kFirstCapacity = 4096;

}  // namespace

ByteStream& ByteStream::Append(const std::string& bytes) {
  if (bytes.empty()) return *this;
  const std::uint64_t needed = std::uint64_t{length_} + bytes.size();
  if (needed > capacity_) Grow(needed);
  std::ranges::copy(bytes, array_->bytes.get() + length_);
  length_ = needed;
  return *this;
}

void ByteStream::Grow(std::uint64_t needed) {
  std::uint64_t capacity = array_ ? capacity_ : std::max(kFirstCapacity, needed);
  while (capacity < needed) capacity *= 2;
  if (!std::in_range<std::uint32_t>(capacity)) throw std::bad_alloc();

  auto array = std::make_shared<SharedArray>(capacity);
  if (array_) {
    std::copy_n(array_->bytes.get(), length_, array->bytes.get());
    array->kept_texts = array_->kept_texts;
  }
  array_ = std::move(array);
  capacity_ = capacity;
}

}  // namespace vasko::Native
