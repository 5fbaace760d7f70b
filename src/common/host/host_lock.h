// The host's lock, held around spooler writes and calls into the job-code library.
#pragma once

#include "common/util/win32.h"

#include <cstddef>
#include <cstdint>

namespace vasko {

struct CriticalSectionLock {
  // Both do nothing for a lock that is null or not initialised.
  static void Enter(CriticalSectionLock* lock) {
    if (lock && lock->initialized) EnterCriticalSection(&lock->section);
  }
  static void Leave(CriticalSectionLock* lock) {
    if (lock && lock->initialized) LeaveCriticalSection(&lock->section);
  }

  std::uint32_t reserved;
  CRITICAL_SECTION section;
  std::uint8_t initialized;
};
static_assert(offsetof(CriticalSectionLock, section) == 4 &&
              offsetof(CriticalSectionLock, initialized) == 28);

// Holds the host's lock for the length of a scope.
class [[nodiscard]] HostLockScope {
 public:
  explicit HostLockScope(CriticalSectionLock* lock) : lock_(lock) { CriticalSectionLock::Enter(lock_); }
  ~HostLockScope() { CriticalSectionLock::Leave(lock_); }
  HostLockScope(const HostLockScope&) = delete;
  HostLockScope& operator=(const HostLockScope&) = delete;

 private:
  CriticalSectionLock* lock_;
};

}  // namespace vasko
