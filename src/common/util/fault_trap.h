// Turns processor faults and structured exceptions, which GCC's catch (...) does not see, into C++
// exceptions.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace vasko {

// A processor fault, or an exception raised by code of another compiler.
class StructuredException : public std::exception {
 public:
  explicit StructuredException(std::uint32_t code) : code_(code) {}

  std::uint32_t Code() const { return code_; }
  const char* what() const noexcept override { return "Structured exception"; }

 private:
  std::uint32_t code_;
};

namespace detail {
void RunTrappingFaults(void (*body)(void*), void* context);
}

// Runs `call` and throws StructuredException when a fault or a structured exception comes out of it.
//
// Handlers of foreign frames run on the way out, but destructors of our own frames *inside* `call` do not.
// So wrap just the call into foreign code, and keep locks and other owners outside.
template <class Call>
auto TrappingFaults(Call call) {
  using Result = std::invoke_result_t<Call&>;
  if constexpr (std::is_void_v<Result>) {
    detail::RunTrappingFaults([](void* context) { (*static_cast<Call*>(context))(); }, &call);
  } else {
    std::optional<Result> result;
    TrappingFaults([&] { result.emplace(call()); });
    return Result(std::move(*result));
  }
}

}  // namespace vasko
