#include "common/util/guards.h"

#include "common/util/win32.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/util/make_shared.h"

namespace vasko {
namespace {

// The next allocation of the program throws std::bad_alloc.
bool refuse_next_allocation = false;

int* volatile nowhere = nullptr;
volatile int zero = 0;

void* ExceptionChain() { return reinterpret_cast<NT_TIB*>(NtCurrentTeb())->ExceptionList; }

DWORD CodeOf(void (*body)()) {
  try {
    TrappingFaults(body);
  } catch (const StructuredException& e) {
    return e.Code();
  }
  return 0;
}

TEST(FaultTrap, TurnsFaultsIntoExceptionsAndLeavesTheChainAsItWas) {
  const struct {
    void (*body)();
    DWORD code;
  } cases[] = {
      {[] { *nowhere = 1; }, EXCEPTION_ACCESS_VIOLATION},
      {[] { reinterpret_cast<void (*)()>(nowhere)(); }, EXCEPTION_ACCESS_VIOLATION},
      {[] { zero = 7 / zero; }, EXCEPTION_INT_DIVIDE_BY_ZERO},
      {[] { __builtin_trap(); }, EXCEPTION_ILLEGAL_INSTRUCTION},
      {[] { RaiseException(0xE0001234, EXCEPTION_NONCONTINUABLE, 0, nullptr); }, 0xE0001234},
      {[] { OutputDebugStringA("Handled where it is raised.\n"); }, 0},
  };
  const void* chain = ExceptionChain();
  for (const auto& c : cases) {
    EXPECT_EQ(CodeOf(c.body), c.code);
    EXPECT_EQ(ExceptionChain(), chain);
  }
  EXPECT_THROW(TrappingFaults([] { throw std::logic_error("ours"); }), std::logic_error);
  EXPECT_EQ(ExceptionChain(), chain);
}

[[gnu::noinline]] int UseUpTheStack() {
  volatile char frame[256] = {};
  return zero ? 0 : UseUpTheStack() + frame[0];
}

TEST(FaultTrap, SurvivesOneStackOverflowAfterAnother) {
  for (int round = 0; round < 3; ++round)
    EXPECT_EQ(CodeOf([] { UseUpTheStack(); }), EXCEPTION_STACK_OVERFLOW);
}

TEST(FaultTrap, GivesTheCallerItsRegistersBack) {
  register int esi asm("esi") = 1;
  register int edi asm("edi") = 2;
  asm volatile("" : "+r"(esi), "+r"(edi));
  CodeOf([] { asm volatile("xor %%esi, %%esi; xor %%edi, %%edi; ud2" : : : "esi", "edi"); });
  asm volatile("" : "+r"(esi), "+r"(edi));
  const std::pair<int, int> registers{int{esi}, int{edi}};
  EXPECT_EQ(registers, std::pair(1, 2));
}

// What Microsoft's compiler puts on the chain for a function with destructors.
struct ForeignFrame {
  void* next;
  EXCEPTION_DISPOSITION (*handler)(EXCEPTION_RECORD*, void*, CONTEXT*, void*);
};
std::string clean_up_log;

void ThrowAsMicrosoftDoes() {
  ForeignFrame frame{ExceptionChain(), [](EXCEPTION_RECORD* record, void*, CONTEXT*, void*) {
                       if (record->ExceptionFlags & EXCEPTION_UNWINDING) clean_up_log += "frame ";
                       return ExceptionContinueSearch;
                     }};
  __writefsdword(0, reinterpret_cast<DWORD>(&frame));

  struct Thrown {
    static void __thiscall Destroy(const char* object) { clean_up_log += object; }
  };
  const ULONG_PTR throw_info[4] = {0, reinterpret_cast<ULONG_PTR>(&Thrown::Destroy)};
  const ULONG_PTR arguments[] = {0x19930520, reinterpret_cast<ULONG_PTR>("object"),
                                 reinterpret_cast<ULONG_PTR>(throw_info)};
  RaiseException(0xE06D7363, EXCEPTION_NONCONTINUABLE, 3, arguments);
}

TEST(FaultTrap, CleansUpAfterAMicrosoftException) {
  EXPECT_EQ(CodeOf(&ThrowAsMicrosoftDoes), 0xE06D7363);
  EXPECT_EQ(clean_up_log, "frame object");
}

TEST(Guards, EachSwallowsWhatItsPolicySays) {
  const auto fails = []() -> int { throw std::runtime_error("fails"); };
  const auto runs_out = []() -> int { throw std::bad_alloc(); };
  const auto faults = [] { return *nowhere; };

  EXPECT_EQ(IgnoringErrors(7, runs_out), 7);
  EXPECT_EQ(PassingOnlyBadAlloc(fails), 0);
  EXPECT_THROW(PassingOnlyBadAlloc(runs_out), std::bad_alloc);
  EXPECT_EQ(AtBoundary(7, fails), 7);
  EXPECT_EQ(AtBoundary(7, faults), 7);
  EXPECT_EQ(AtBoundary(7, [&] { return AtBoundary(3, faults) + 1; }), 4);
}

TEST(MakeShared, RefusesNull) {
  try {
    MakeShared(std::unique_ptr<int>());
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Bad Allocation");
  }
}

struct Counted {
  static inline int alive = 0;
  Counted() { ++alive; }
  ~Counted() { --alive; }
};

TEST(MakeShared, DeletesTheObjectWhenItsCountCannotBeMade) {
  Counted* object = new Counted;
  refuse_next_allocation = true;
  EXPECT_THROW(MakeShared(object), std::bad_alloc);
  EXPECT_EQ(Counted::alive, 0);

  const auto shared = MakeShared(new Counted);
  EXPECT_EQ(shared.use_count(), 1);
}

}  // namespace
}  // namespace vasko

// The program's heap, which can be told to refuse one allocation.
void* operator new(std::size_t size) {
  if (std::exchange(vasko::refuse_next_allocation, false)) throw std::bad_alloc();
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
