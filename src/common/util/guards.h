// The library's failure policies. Each runs a body and says what becomes of its exceptions.
//
// A guard answers the body's result. After a swallowed exception it answers the fallback, or without one an
// empty result: false, 0, null, an empty text.
#pragma once

#include <new>
#include <type_traits>
#include <utility>

#include "common/util/fault_trap.h"

namespace vasko {

// Swallows every exception.
template <class Body>
std::invoke_result_t<Body&> IgnoringErrors(Body body) noexcept {
  try {
    return body();
  } catch (...) {
    return std::invoke_result_t<Body&>();
  }
}

template <class Body>
std::invoke_result_t<Body&> IgnoringErrors(std::invoke_result_t<Body&> fallback, Body body) noexcept {
  try {
    return body();
  } catch (...) {
    return fallback;
  }
}

// Lets std::bad_alloc pass and swallows every other exception.
template <class Body>
std::invoke_result_t<Body&> PassingOnlyBadAlloc(Body body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    return std::invoke_result_t<Body&>();
  }
}

// The last net, wherever Windows or the host calls us: neither an exception nor a fault gets past it.
template <class Body>
std::invoke_result_t<Body&> AtBoundary(Body body) noexcept {
  return IgnoringErrors([&] { return TrappingFaults(std::move(body)); });
}

template <class Body>
std::invoke_result_t<Body&> AtBoundary(std::invoke_result_t<Body&> fallback, Body body) noexcept {
  return IgnoringErrors(std::move(fallback), [&] { return TrappingFaults(std::move(body)); });
}

// Runs an action when the scope ends, however it ends. The action's own exceptions are swallowed.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ~ScopeExit() {
    IgnoringErrors([this] { action_(); });
  }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Action action_;
};

}  // namespace vasko
