// Wine keeps no counts, so handles are counted by trying their values.
#include "tests/support/footprint.h"

#include "common/util/win32.h"

#include <string>
#include <vector>

namespace vasko {
namespace {

int CountWindows() {
  int count = 0;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND, LPARAM total) WINAPI -> BOOL { return ++*reinterpret_cast<int*>(total); },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

// The system's cache of device contexts would otherwise grow now and then.
void FillDcCache() {
  HDC contexts[64];
  for (HDC& dc : contexts) dc = GetDC(nullptr);
  for (const HDC dc : contexts) ReleaseDC(nullptr, dc);
}

// Each kind on its own, so that a difference says what was left over.
void CountGdiObjects(ObjectCounts& counts) {
  FillDcCache();
  // The low word alone is a valid handle.
  for (UINT_PTR value = 1; value <= 0xFFFF; ++value) {
    if (const DWORD type = GetObjectType(reinterpret_cast<HGDIOBJ>(value)))
      ++counts["GDI objects of type " + std::to_string(type)];
  }
}

int CountKernelHandles() {
  // The lowest free value is given out first, so a long gap is the end.
  constexpr int kLongestGap = 64;
  int count = 0;
  DWORD flags;
  for (UINT_PTR value = 4, gap = 0; gap < kLongestGap; value += 4) {
    const bool open = GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags);
    count += open;
    gap = open ? 0 : gap + 1;
  }
  return count;
}

int CountFreeTlsSlots() {
  std::vector<DWORD> slots;
  for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) slots.push_back(slot);
  for (const DWORD slot : slots) TlsFree(slot);
  return static_cast<int>(slots.size());
}

bool IsInUse(const PROCESS_HEAP_ENTRY& entry) {
  // With its checks on, the heap holds freed blocks back for a while, filled with this.
  constexpr DWORD kFreed = 0xFEEEFEEE;
  return (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) &&
         (entry.cbData < sizeof kFreed || *static_cast<const DWORD*>(entry.lpData) != kFreed);
}

}  // namespace

std::ptrdiff_t HeapInUse() {
  HANDLE heaps[64];
  std::ptrdiff_t bytes = 0;
  for (DWORD i = 0, count = GetProcessHeaps(std::size(heaps), heaps); i < count; ++i) {
    HeapLock(heaps[i]);
    for (PROCESS_HEAP_ENTRY entry = {}; HeapWalk(heaps[i], &entry);) {
      if (IsInUse(entry)) bytes += entry.cbData;
    }
    HeapUnlock(heaps[i]);
  }
  return bytes;
}

ObjectCounts CountObjects() {
  ObjectCounts counts = {{"windows", CountWindows()},
                         {"kernel handles", CountKernelHandles()},
                         {"free TLS slots", CountFreeTlsSlots()}};
  CountGdiObjects(counts);
  return counts;
}

}  // namespace vasko
