// How Lua raises and catches its errors in this library. Lua's ldo.c includes this as its LUA_USER_H.
//
// An error is a C++ exception, so that destructors run. But a native module brings its own copy of Lua,
// built as C, which works on our state: it raises errors with longjmp, catches them with setjmp, and its
// frames stop our unwinder. So every protected call can be left both ways.
#pragma once

#include <unwind.h>

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "common/util/fault_trap.h"

extern "C" void lua_pushstring(lua_State* state, const char* text);

namespace vasko::lua_errors {

// Not a std::exception, so that handlers of our own exceptions let it pass.
struct Error {
  // The height of Lua's stack with the error value on top. Destructors may lower it on the way.
  std::ptrdiff_t top;
};

// Whether an exception thrown from here reaches the frame that holds `local`.
inline bool CanUnwindTo(const volatile void* local) {
  struct Search {
    std::uintptr_t target;
    bool passed;
  } search{reinterpret_cast<std::uintptr_t>(local), false};
  _Unwind_Backtrace(
      [](_Unwind_Context* frame, void* context) {
        auto& current = *static_cast<Search*>(context);
        current.passed = _Unwind_GetCFA(frame) > current.target;
        return current.passed ? _URC_NORMAL_STOP : _URC_NO_REASON;
      },
      &search);
  return search.passed;
}

// `State` and `Jump` are lua_State and lua_longjmp, which Lua has not defined yet.
template <class State, class Jump>
[[noreturn]] void Throw(State* state, Jump* jump) {
  if (CanUnwindTo(jump)) throw Error{state->top - state->stack};
  std::longjmp(jump->b, 1);
}

template <class Body>
[[gnu::noipa]] void RunWithLanding(std::jmp_buf landing, Body& body) {
  if (setjmp(landing) == 0) body();
}

template <class State, class Jump>
void FailWith(State* state, Jump* jump, const char* message) {
  jump->status = LUA_ERRRUN;
  try {
    auto push = [&] { lua_pushstring(state, message); };
    RunWithLanding(jump->b, push);
  } catch (...) {
    // Lua has this message at hand, and reads nothing from the stack for it.
    jump->status = LUA_ERRMEM;
  }
}

// Faults and other exceptions end as script errors too, which leaves the state fit for further use.
template <class State, class Jump, class Body>
void Try(State* state, Jump* jump, Body body) {
  try {
    TrappingFaults([&] { RunWithLanding(jump->b, body); });
  } catch (const Error& error) {
    state->top = state->stack + error.top;
  } catch (const std::exception& error) {
    FailWith(state, jump, error.what());
  } catch (...) {
    FailWith(state, jump, "Unknown C++ exception");
  }
}

}  // namespace vasko::lua_errors

#undef luai_jmpbuf
#undef LUAI_THROW
#undef LUAI_TRY
#define luai_jmpbuf std::jmp_buf
#define LUAI_THROW(L, c) vasko::lua_errors::Throw(L, c)
#define LUAI_TRY(L, c, a) vasko::lua_errors::Try(L, c, [&] { a })
