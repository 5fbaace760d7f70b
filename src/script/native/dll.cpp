// Loading, binding and the call itself.
#include "script/native/dll.h"

#include <utility>

#include "common/util/guards.h"
#include "script/lua_api.h"

namespace vasko::Native {
namespace {

constexpr char kLastErrorKey[] = "Native.last_error";

// Pushes all 20 words and restores the stack pointer itself. A script that miscounts a function's parameters
// then passes zeros, where it would otherwise wreck the stack of the application that prints.
static_assert(Dll::kMaxArguments == 20);
[[gnu::naked,
  gnu::noinline]] std::uint32_t __cdecl CallWithWords([[maybe_unused]] FARPROC function,
                                                      [[maybe_unused]] const std::uint32_t* words) {
  asm("push %ebp; mov %esp, %ebp\n"
      "mov 12(%ebp), %edx; mov $20, %ecx\n"
      "1: pushl -4(%edx, %ecx, 4); loop 1b\n"
      "call *8(%ebp)\n"
      "leave; ret");
}

// Runs `operation` with `last_error` standing in for the thread's own code.
template <class Operation>
auto WithLastError(DWORD& last_error, Operation operation) {
  SetLastError(last_error);
  const auto result = operation();
  last_error = GetLastError();
  return result;
}

}  // namespace

DWORD& LastErrorOf(lua_State* state) {
  lua_getfield(state, LUA_REGISTRYINDEX, kLastErrorKey);
  auto* code = static_cast<DWORD*>(lua_touserdata(state, -1));
  lua_pop(state, 1);
  if (!code) {
    const DWORD thread_code = GetLastError();
    code = static_cast<DWORD*>(lua_newuserdata(state, sizeof(DWORD)));
    *code = thread_code;
    lua_setfield(state, LUA_REGISTRYINDEX, kLastErrorKey);
  }
  return *code;
}

Dll::Dll(lua_State* state, const std::string& name) : last_error_(LastErrorOf(state)) {
  const auto load = [&](const std::string& file) {
    module_.Reset(WithLastError(last_error_, [&] { return LoadLibraryA(file.c_str()); }));
  };
  load(name);
  if (!module_) load(name + ".dll");
}

Dll& Dll::api(const std::string& name) {
  if (!module_) return *this;
  const auto bind = [&](const std::string& symbol) {
    function_ = WithLastError(last_error_, [&] { return GetProcAddress(module_.Get(), symbol.c_str()); });
  };
  std::string narrow_name = name;
  if (narrow_name.ends_with('W')) narrow_name.back() = 'A';
  bind(narrow_name);
  if (!function_) bind(narrow_name + 'A');
  return *this;
}

Dll& Dll::with_dword(std::uint32_t value) {
  if (argument_count_ < kMaxArguments) arguments_[argument_count_] = value;
  ++argument_count_;
  return *this;
}

Dll& Dll::with_string(const std::string& text) {
  if (argument_count_ >= kMaxArguments) return with_dword(0);
  texts_[argument_count_] = text;
  return with_dword(AddressOf(texts_[argument_count_].c_str()));
}

std::uint32_t Dll::call_dword() {
  const FARPROC function = std::exchange(function_, nullptr);
  const auto words = std::exchange(arguments_, {});
  const std::size_t count = std::exchange(argument_count_, 0);
  if (!function || count > kMaxArguments) return 0;
  return IgnoringErrors([&] {
    return TrappingFaults(
        [&] { return WithLastError(last_error_, [&] { return CallWithWords(function, words.data()); }); });
  });
}

}  // namespace vasko::Native
