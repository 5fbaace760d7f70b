// Blocks of bytes and pointers for scripts. Scripts are trusted: their raw addresses are used as they come.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace vasko::Native {

class Memory;

inline std::uint32_t AddressOf(const void* bytes) { return reinterpret_cast<std::uintptr_t>(bytes); }
inline char* BytesAt(std::uint32_t address) { return reinterpret_cast<char*>(address); }

struct Pointer {
  // The element size does not count.
  bool operator==(const Pointer& other) const { return address == other.address; }

  // Modulo 2^32, so that a negative count steps back.
  Pointer& move(std::uint32_t elements);
  // A view of one element.
  Memory memory() const;
  // Lower-case hexadecimal digits.
  std::string value() const;

  std::uint32_t address = 0;
  std::uint32_t element_size = 0;
};

// What the blocks over one array keep alive between them.
struct SharedArray {
  // Zero-filled; no bytes for size 0.
  explicit SharedArray(std::uint32_t size) : bytes(size ? std::make_unique<char[]>(size) : nullptr) {}

  const std::unique_ptr<char[]> bytes;
  // The texts that pointer fields in the blocks point to.
  std::set<std::shared_ptr<std::string>> kept_texts;
};

// Either owns its bytes, together with its copies, or views an address.
class Memory {
 public:
  // Owns that many zero bytes.
  explicit Memory(std::uint32_t size = 0);
  // A view. What lies at the address must outlive its use.
  Memory(std::uint32_t address, std::uint32_t size);
  // Shares the first bytes of an array.
  Memory(std::shared_ptr<SharedArray> array, std::uint32_t size);
  // Shares the other's bytes, and is protected whether or not the other is.
  Memory(const Memory& other);
  Memory& operator=(const Memory&) = delete;

  // Owners are equal by array and size, views by address.
  bool operator==(const Memory& other) const;

  // 0 for a block without bytes.
  std::uint32_t data_address() const { return OwnsBytes() ? AddressOf(array_->bytes.get()) : address_; }
  std::uint32_t size() const { return size_; }

  // Shares the bytes of an owner, and copies those of a view.
  Memory& deepcopy(const Memory& other);
  // An owner takes what fits. A view takes the whole text with its NUL, or nothing while it is protected.
  Memory& copy_string(const std::string& text);
  bool protect(bool flag) { return protect_ = flag; }

  Pointer ptr() const { return {data_address(), size_}; }
  Pointer ptr(std::uint32_t element_size) const { return {data_address(), element_size}; }

  // An owner that is too short reads as 0. The size of a view is not consulted.
  std::uint32_t as_byte() const { return ReadFirst(1); }
  std::uint32_t as_word() const { return ReadFirst(2); }
  std::uint32_t as_dword() const { return ReadFirst(4); }
  std::int32_t as_int() const { return ReadFirst(4); }
  std::string as_string() const;

  // Null unless all these bytes lie in the block.
  char* Range(std::uint64_t offset, std::uint32_t length) const;
  // A view of as many of these bytes as lie in the block. It keeps the block's array and texts alive.
  Memory Slice(std::uint64_t offset, std::uint32_t length) const;
  // The same, but the size of a view of foreign memory sets no limit: it often is that of the first element
  // of a DLL's array. A view into an array of our own stays within its size, as an owner does.
  Memory ArrayElement(std::uint64_t offset, std::uint32_t length) const;

  // Both keep texts for as long as this block, a copy or a slice of it lives.
  const char* KeepText(const std::string& text);
  void KeepTextsOf(const Memory& other);

 private:
  bool OwnsBytes() const { return address_ == 0 && size_ != 0 && array_->bytes; }
  std::uint32_t ReadFirst(std::uint32_t width) const;

  // 0 for an owner.
  std::uint32_t address_ = 0;
  std::uint32_t size_;
  // Never null: a view has one too, for its texts.
  std::shared_ptr<SharedArray> array_;
  bool protect_ = true;
};

}  // namespace vasko::Native
