// Makes the statically linked C++ runtime a good guest.
//
// The runtime expects to live as long as the process. Left alone, each load of the library would cost the
// application three semaphores, a TLS slot and the emergency pool, and some applications would lose every
// exception of ours. The linker takes the definitions here in place of the runtime's own.
#include "common/util/win32.h"

#include <cstdint>

// Where our unwind tables begin, which holds because this is the first object on the linker's command line.
asm(".section .eh_frame, \"dr\"\n"
    "_vasko_unwind_tables:\n"
    ".text");

namespace __gnu_cxx {
void __freeres();
}

extern "C" {
extern const char vasko_unwind_tables[];
extern const char _tls_start;
extern ULONG _tls_index;

void __register_frame_info(const void* tables, void* bookkeeping);
void* __deregister_frame_info(const void* tables);
const void* _Unwind_Find_FDE(void* address, void* bases);
}

namespace {

// These have the sizes that the runtime reserves. A slim lock needs no clean-up.
struct Mutex {
  long unused;
  SRWLOCK lock;
};

struct RecursiveMutex {
  long unused;
  long depth;
  volatile DWORD owner;
  SRWLOCK lock;
};

struct Once {
  int unused;
  // The runtime starts it as -1.
  volatile LONG state;
};

// The exceptions that a thread is throwing or handling.
struct ExceptionState {
  void* caught;
  unsigned uncaught;
};

// The loader gives every thread a copy of this section, and frees the copies at unload.
[[gnu::section(".tls$AAB"), gnu::used]] ExceptionState exception_state_template;

// The unwinder makes the library's one semaphore, for a lock of its own, and never closes it.
HANDLE unwinder_semaphore;

HANDLE WINAPI CreateUnwinderSemaphore(SECURITY_ATTRIBUTES* security, LONG count, LONG maximum,
                                      const wchar_t* name) {
  return unwinder_semaphore = CreateSemaphoreExW(security, count, maximum, name, 0, SEMAPHORE_ALL_ACCESS);
}

class Runtime {
 public:
  // The start-up code hands our tables to a shared libgcc if the application has one loaded. Our own
  // unwinder would then find no handler, and the first exception would end the process.
  [[gnu::noinline]] Runtime() {
    void* bases[3];
    registered_ = !_Unwind_Find_FDE(__builtin_return_address(0), bases);
    if (registered_) __register_frame_info(vasko_unwind_tables, bookkeeping_);
  }

  ~Runtime() {
    if (registered_) __deregister_frame_info(vasko_unwind_tables);
    __gnu_cxx::__freeres();
    // It is waited on only when two threads meet, and no other thread is in the library now.
    if (unwinder_semaphore) CloseHandle(unwinder_semaphore);
  }

 private:
  bool registered_;
  void* bookkeeping_[8];
};

// Made before every other static object of ours, and destroyed after them.
[[gnu::init_priority(101)]] Runtime runtime;

}  // namespace

extern "C" {

auto* create_semaphore_import asm("__imp__CreateSemaphoreW@16") = &CreateUnwinderSemaphore;

ExceptionState* __cxa_get_globals() {
  // The thread's table of such copies, one for each module.
  const std::uintptr_t* copies;
  asm volatile("mov %%fs:0x2C, %0" : "=r"(copies));
  const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(&exception_state_template) -
                                reinterpret_cast<std::uintptr_t>(&_tls_start);
  return reinterpret_cast<ExceptionState*>(copies[_tls_index] + offset);
}

ExceptionState* __cxa_get_globals_fast() { return __cxa_get_globals(); }

int __gthr_win32_once(Once* once, void (*function)()) {
  enum : LONG { kWaiting = -1, kRunning, kDone };
  if (once->state == kDone) return 0;
  if (InterlockedCompareExchange(&once->state, kRunning, kWaiting) == kWaiting) {
    function();
    InterlockedExchange(&once->state, kDone);
  }
  while (once->state != kDone) Sleep(1);
  return 0;
}

void __gthr_win32_mutex_init_function(Mutex* mutex) { *mutex = {}; }

void __gthr_win32_mutex_destroy(Mutex*) {}

int __gthr_win32_mutex_lock(Mutex* mutex) {
  AcquireSRWLockExclusive(&mutex->lock);
  return 0;
}

int __gthr_win32_mutex_unlock(Mutex* mutex) {
  ReleaseSRWLockExclusive(&mutex->lock);
  return 0;
}

void __gthr_win32_recursive_mutex_init_function(RecursiveMutex* mutex) {
  mutex->depth = 0;
  mutex->owner = 0;
  InitializeSRWLock(&mutex->lock);
}

int __gthr_win32_recursive_mutex_lock(RecursiveMutex* mutex) {
  if (mutex->owner != GetCurrentThreadId()) {
    AcquireSRWLockExclusive(&mutex->lock);
    mutex->owner = GetCurrentThreadId();
  }
  ++mutex->depth;
  return 0;
}

int __gthr_win32_recursive_mutex_unlock(RecursiveMutex* mutex) {
  if (--mutex->depth == 0) {
    mutex->owner = 0;
    ReleaseSRWLockExclusive(&mutex->lock);
  }
  return 0;
}

}  // extern "C"
