// The exchange of byte records with the host's protector.
#include "common/host/value_protector.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "common/util/guards.h"

namespace vasko {
namespace {

void* WINAPI AllocateBytes(std::uint32_t size) { return size ? std::malloc(size) : nullptr; }

void WINAPI FreeBytes(void* memory) { std::free(memory); }

void ReleaseData(const ByteArrayBuffer& record) {
  if (record.data && record.free) TrappingFaults([&] { record.free(record.data); });
}

}  // namespace

Bytes ValueProtectorIF::Exchange(decltype(&ValueProtectorIF::DoProtect) operation, ByteView bytes) {
  const std::uint32_t size = bytes.size();
  const ByteArrayBuffer in{
      nullptr, static_cast<std::uint8_t*>(AllocateBytes(size)), size, size, &AllocateBytes, &FreeBytes};
  if (size && !in.data) throw std::bad_alloc();
  const ScopeExit release_in([&] { ReleaseData(in); });
  std::ranges::copy(bytes, in.data);

  // The result is ours only once the call has returned: a host that throws destroys it itself.
  ByteArrayBuffer out{};
  TrappingFaults([&] { (this->*operation)(&out, in); });
  const ScopeExit release_out([&] { ReleaseData(out); });

  Bytes result(out.data ? out.size : 0);
  TrappingFaults([&] { std::copy_n(out.data, result.size(), result.data()); });
  return result;
}

}  // namespace vasko
