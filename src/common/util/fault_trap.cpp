// A frame on the thread's own exception chain: nothing is installed for the process.
#include "common/util/fault_trap.h"

#include "common/util/win32.h"

#include <malloc.h>

namespace vasko {
namespace {

constexpr DWORD kMicrosoftCppException = 0xE06D7363;
constexpr ULONG_PTR kMicrosoftCppMagic = 0x19930520;

// The start of what Microsoft's compiler records about the type of a thrown object.
struct MicrosoftThrowInfo {
  DWORD attributes;
  void(__thiscall* destructor)(void* object);
};

// Whoever catches a Microsoft C++ exception has to destroy the thrown object.
void DestroyThrownObject(const EXCEPTION_RECORD& record) {
  if (record.ExceptionCode != kMicrosoftCppException || record.NumberParameters != 3 ||
      record.ExceptionInformation[0] != kMicrosoftCppMagic) {
    return;
  }
  auto* object = reinterpret_cast<void*>(record.ExceptionInformation[1]);
  const auto* info = reinterpret_cast<const MicrosoftThrowInfo*>(record.ExceptionInformation[2]);
  if (object && info && info->destructor) info->destructor(object);
}

// Runs the clean-up of every exception frame above `target`. RtlUnwind preserves no register.
[[gnu::naked, gnu::noinline]] void __cdecl UnwindTo([[maybe_unused]] void* target) {
  asm("push %ebp; push %ebx; push %esi; push %edi\n"
      "mov 20(%esp), %eax\n"
      "push $0; push $0; push $1f; push %eax\n"
      "call _RtlUnwind@16\n"
      "1: pop %edi; pop %esi; pop %ebx; pop %ebp\n"
      "ret");
}

// The system sees the first two members as an EXCEPTION_REGISTRATION_RECORD.
struct TrapFrame {
  TrapFrame() {
    asm volatile("mov %%fs:0, %0; mov %0, (%1); mov %1, %%fs:0" : "=&r"(next) : "r"(this) : "memory");
  }
  ~TrapFrame() { asm volatile("mov %0, %%fs:0" : : "r"(next) : "memory"); }
  TrapFrame(const TrapFrame&) = delete;
  TrapFrame& operator=(const TrapFrame&) = delete;

  static EXCEPTION_DISPOSITION __cdecl OnException(EXCEPTION_RECORD* record, TrapFrame* frame, CONTEXT*,
                                                   void*) {
    if (record->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND))
      return ExceptionContinueSearch;

    // A fault in the clean-up below comes here again; the first exception is the one to report.
    const bool first = !frame->caught;
    frame->caught = true;
    if (first) frame->code = record->ExceptionCode;
    UnwindTo(frame);
    if (first) DestroyThrownObject(*record);
    __builtin_longjmp(frame->landing, 1);
  }

  void* next;
  decltype(&OnException) handler = &OnException;
  void* landing[5];
  volatile bool caught = false;
  volatile DWORD code = 0;
};

}  // namespace

// The optimiser must not look into `body`: it cannot know that any instruction there may jump to the landing.
[[gnu::noipa]] void detail::RunTrappingFaults(void (*body)(void*), void* context) {
  // The jump restores no register, and GCC saves them for a landing only if that returns. Ours throws, and
  // the caller's handler needs its registers back.
  __builtin_unwind_init();
  TrapFrame frame;
  if (__builtin_setjmp(frame.landing) == 0) {
    body(context);
    return;
  }
  // Without its guard page back, the thread's next overflow would end the process.
  if (frame.code == EXCEPTION_STACK_OVERFLOW) _resetstkoflw();
  throw StructuredException(frame.code);
}

}  // namespace vasko
