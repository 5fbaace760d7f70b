// The host's protection of the bytes that we store for a user.
#pragma once

#include "common/util/win32.h"

#include <cstddef>
#include <cstdint>

#include "common/host/host_object.h"
#include "common/util/bytes.h"

namespace vasko {

// Bytes that cross between two heaps, so each record carries the functions of its own.
struct ByteArrayBuffer {
  const void* table;
  std::uint8_t* data;
  std::uint32_t size;
  std::uint32_t capacity;
  void*(WINAPI* allocate)(std::uint32_t size);
  void(WINAPI* free)(void* memory);
};
static_assert(sizeof(ByteArrayBuffer) == 24 && offsetof(ByteArrayBuffer, data) == 4 &&
              offsetof(ByteArrayBuffer, size) == 8 && offsetof(ByteArrayBuffer, capacity) == 12 &&
              offsetof(ByteArrayBuffer, allocate) == 16 && offsetof(ByteArrayBuffer, free) == 20);

class ValueProtectorIF : public HostObject {
 public:
  Bytes Protect(ByteView plain) { return Exchange(&ValueProtectorIF::DoProtect, plain); }
  Bytes Unprotect(ByteView stored) { return Exchange(&ValueProtectorIF::DoUnprotect, stored); }

 protected:
  ~ValueProtectorIF() = default;

 private:
  virtual void Slot1() {}
  virtual void Slot2() {}
  virtual void Slot3() {}
  virtual void Slot4() {}
  virtual void Slot5() {}
  virtual void Slot6() {}
  virtual ByteArrayBuffer* DoProtect(ByteArrayBuffer* result, const ByteArrayBuffer& in) = 0;  // 7
  virtual void Slot8() {}
  virtual ByteArrayBuffer* DoUnprotect(ByteArrayBuffer* result, const ByteArrayBuffer& in) = 0;  // 9

  Bytes Exchange(decltype(&ValueProtectorIF::DoProtect) operation, ByteView bytes);
};

}  // namespace vasko
