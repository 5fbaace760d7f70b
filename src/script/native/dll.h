// Calls from a script into a DLL: bind a function, push its arguments, call.
#pragma once

#include "common/util/win32.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/util/unique_handle.h"
#include "script/native/memory.h"

struct lua_State;

namespace vasko::Native {

// The last-error code as the DLL operations of this state's scripts left it. It is kept apart from the
// thread's own, which any allocation between two script statements may change.
DWORD& LastErrorOf(lua_State* state);

class Dll {
 public:
  static constexpr std::size_t kMaxArguments = 20;

  // Tries the name, then the name with ".dll". Without a module every call gives 0.
  Dll(lua_State* state, const std::string& name);

  // Texts are narrow, so "MessageBoxW" and "MessageBox" both bind MessageBoxA.
  Dll& api(const std::string& name);

  Dll& with_dword(std::uint32_t value);
  Dll& with_ptr(const Pointer& pointer) { return with_dword(pointer.address); }
  // The copy lasts until another text is pushed at the same position.
  Dll& with_string(const std::string& text);

  // Each unbinds the function and drops the arguments. The result is 0 when there is no function, when there
  // are too many arguments and when the function faults.
  std::uint32_t call_dword();
  void call() { call_dword(); }
  std::uint32_t call_byte() { return LOBYTE(call_dword()); }
  std::uint32_t call_word() { return LOWORD(call_dword()); }
  std::int32_t call_int() { return call_dword(); }
  Pointer call_ptr() { return call_ptr(0); }
  Pointer call_ptr(std::uint32_t element_size) { return {call_dword(), element_size}; }

 private:
  DWORD& last_error_;
  UniqueModule module_;
  FARPROC function_ = nullptr;
  // Goes on counting where the arguments are full.
  std::size_t argument_count_ = 0;
  std::array<std::uint32_t, kMaxArguments> arguments_{};
  std::array<std::string, kMaxArguments> texts_;
};

}  // namespace vasko::Native
