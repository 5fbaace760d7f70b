// A library that stays loaded as long as its owner lives.
#pragma once

#include "common/util/win32.h"

#include <memory>
#include <string>

#include "common/util/unique_handle.h"

namespace vasko {

class DllFile {
 public:
  // Null for a null path, and for a library that cannot be loaded. With `defer`, the first GetProc loads it.
  static std::unique_ptr<DllFile> Create(const wchar_t* path, bool defer);

  bool Load();

  // Null when the library or the function is missing. `Function` is the type of the pointer.
  template <class Function = FARPROC>
  Function GetProc(const char* name) {
    return reinterpret_cast<Function>(FindProc(name));
  }

 private:
  explicit DllFile(const wchar_t* path) : path_(path) {}

  void* FindProc(const char* name);

  std::wstring path_;
  UniqueModule module_;
};

}  // namespace vasko
