// Points one import of a module at a stand-in, for calls that must fail or that Wine only pretends.
#pragma once

#include "common/util/win32.h"

#include <functional>
#include <utility>

namespace vasko {

// The import table's entry for a function. Throws when the module does not import it.
void** FindImport(HMODULE module, const char* name);
void* ExchangeImport(void** entry, void* function);

// For as long as it lives, the module's calls of the function go to the stand-in:
//
//   SwappedImport<decltype(LogonUserW)> logon("LogonUserW", [](auto...) { return FALSE; });
//
// Two functions of one signature need different tags to be swapped at the same time.
template <class Function, int kTag = 0>
class SwappedImport;

template <class Result, class... Arguments, int kTag>
class SwappedImport<Result WINAPI(Arguments...), kTag> {
 public:
  // The module is the test program unless another is given.
  SwappedImport(const char* name, std::function<Result(Arguments...)> stand_in,
                HMODULE module = GetModuleHandleW(nullptr))
      : entry_(FindImport(module, name)) {
    stand_in_ = std::move(stand_in);
    real_ = ExchangeImport(entry_, reinterpret_cast<void*>(&Call));
  }
  ~SwappedImport() { ExchangeImport(entry_, real_); }
  SwappedImport(const SwappedImport&) = delete;
  SwappedImport& operator=(const SwappedImport&) = delete;

  // For a stand-in that passes some calls on.
  static Result Real(Arguments... arguments) {
    return reinterpret_cast<decltype(&Call)>(real_)(arguments...);
  }

 private:
  static Result WINAPI Call(Arguments... arguments) { return stand_in_(arguments...); }

  static inline std::function<Result(Arguments...)> stand_in_;
  static inline void* real_;
  void** entry_;
};

}  // namespace vasko
