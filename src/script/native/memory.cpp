// Reading, writing and sharing the bytes of a block.
#include "script/native/memory.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

namespace vasko::Native {

Pointer& Pointer::move(std::uint32_t elements) {
  address += element_size * elements;
  return *this;
}

Memory Pointer::memory() const { return Memory(address, element_size); }

std::string Pointer::value() const {
  char digits[2 * sizeof(address)];
  return {digits, std::to_chars(std::begin(digits), std::end(digits), address, 16).ptr};
}

Memory::Memory(std::uint32_t size) : Memory(std::make_shared<SharedArray>(size), size) {}

Memory::Memory(std::uint32_t address, std::uint32_t size)
    : address_(address), size_(size), array_(std::make_shared<SharedArray>(0)) {}

Memory::Memory(std::shared_ptr<SharedArray> array, std::uint32_t size)
    : size_(size), array_(std::move(array)) {}

Memory::Memory(const Memory& other) : address_(other.address_), size_(other.size_), array_(other.array_) {}

bool Memory::operator==(const Memory& other) const {
  if (OwnsBytes() != other.OwnsBytes()) return false;
  return OwnsBytes() ? array_ == other.array_ && size_ == other.size_ : address_ == other.address_;
}

Memory& Memory::deepcopy(const Memory& other) {
  // Nothing of this block changes before the other is read: the two may be one, or one may view the other.
  std::shared_ptr<SharedArray> array = other.array_;
  if (!other.OwnsBytes()) {
    array = std::make_shared<SharedArray>(other.size_);
    array->kept_texts = other.array_->kept_texts;
    if (other.address_ != 0) std::copy_n(BytesAt(other.address_), other.size_, array->bytes.get());
  }
  size_ = other.size_;
  address_ = 0;
  array_ = std::move(array);
  return *this;
}

Memory& Memory::copy_string(const std::string& text) {
  const std::uint32_t length = text.size() + 1;
  if (OwnsBytes()) {
    std::memcpy(array_->bytes.get(), text.c_str(), std::min(size_, length));
  } else if (!protect_ && address_ != 0) {
    std::memcpy(BytesAt(address_), text.c_str(), length);
  }
  return *this;
}

std::string Memory::as_string() const {
  const char* bytes = BytesAt(data_address());
  return bytes ? std::string(bytes, strnlen(bytes, size_)) : std::string();
}

char* Memory::Range(std::uint64_t offset, std::uint32_t length) const {
  const std::uint32_t address = data_address();
  return address != 0 && offset + length <= size_ ? BytesAt(address + offset) : nullptr;
}

Memory Memory::Slice(std::uint64_t offset, std::uint32_t length) const {
  const char* start = Range(offset, 1);
  if (!start) return Memory();
  Memory slice(array_, std::min<std::uint32_t>(length, size_ - offset));
  slice.address_ = AddressOf(start);
  return slice;
}

Memory Memory::ArrayElement(std::uint64_t offset, std::uint32_t length) const {
  if (address_ == 0 || array_->bytes) return Slice(offset, length);
  Memory element(array_, length);
  element.address_ = address_ + offset;
  return element;
}

const char* Memory::KeepText(const std::string& text) {
  const auto copy = std::make_shared<std::string>(text);
  array_->kept_texts.insert(copy);
  return copy->c_str();
}

void Memory::KeepTextsOf(const Memory& other) {
  if (array_ == other.array_) return;
  array_->kept_texts.insert(other.array_->kept_texts.begin(), other.array_->kept_texts.end());
}

std::uint32_t Memory::ReadFirst(std::uint32_t width) const {
  std::uint32_t value = 0;
  if (const char* bytes = OwnsBytes() ? Range(0, width) : BytesAt(address_))
    std::memcpy(&value, bytes, width);
  return value;
}

}  // namespace vasko::Native
