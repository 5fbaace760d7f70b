// Loads a library at once or on first use.
#include "common/system/dll_file.h"

#include <new>

#include "common/util/guards.h"
#include "common/util/make_shared.h"

namespace vasko {

std::unique_ptr<DllFile> DllFile::Create(const wchar_t* path, bool defer) {
  if (!path) return nullptr;
  auto dll = IgnoringErrors(
      [&] { return MakeUnique(new (std::nothrow) DllFile(path), "Bad Allocation : DllFile."); });
  if (dll && !defer && !dll->Load()) return nullptr;
  return dll;
}

bool DllFile::Load() {
  // Loading runs the library's own code.
  module_.Reset(IgnoringErrors([&] {
    return TrappingFaults(
        [&] { return LoadLibraryExW(path_.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH); });
  }));
  return static_cast<bool>(module_);
}

void* DllFile::FindProc(const char* name) {
  if (!module_ && !Load()) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(module_.Get(), name));
}

}  // namespace vasko
