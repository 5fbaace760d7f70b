// The pieces of a module's path.
#include "common/system/module_path.h"

#include "common/system/path_text.h"
#include "common/util/guards.h"

namespace vasko::ModulePath {

std::wstring FullPath(HMODULE module) {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  if (length >= MAX_PATH) return {};  // Cut off, it would name another file.
  return IgnoringErrors([&] { return std::wstring(path, length); });
}

std::wstring Folder(HMODULE module) {
  std::wstring path = FullPath(module);
  path.erase(path.rfind(L'\\') + 1);
  return path;
}

std::wstring FileName(HMODULE module) {
  return IgnoringErrors([&] { return LastPathComponent(FullPath(module)); });
}

std::wstring BaseName(HMODULE module) {
  std::wstring name = FileName(module);
  const auto dot = name.rfind(L'.');
  name.erase(dot == std::wstring::npos ? 0 : dot);
  return name;
}

}  // namespace vasko::ModulePath
