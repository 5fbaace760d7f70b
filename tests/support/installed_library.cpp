// Copies the built library and writes the files that it looks for beside itself.
#include "tests/support/installed_library.h"

#include "common/util/win32.h"

#include <stdexcept>

namespace vasko {

std::wstring BuiltLibraryPath() { return SourceFolder() + L"build\\dist\\qorvelvk.dll"; }

std::wstring InstallLibrary(const ScratchFolder& folder, const Files& archive, const std::string& more_ini) {
  folder.Write(L"qorvelcl.ini", "[common_scope]\r\nArchive_FileName=module.cfz\r\n" + more_ini);
  folder.Zip(L"module.cfz", archive);
  const std::wstring path = folder.Path(L"qorvelvk.dll");
  if (!CopyFileW(BuiltLibraryPath().c_str(), path.c_str(), FALSE)) {
    throw std::runtime_error("cannot copy the library: has ./dev build run?");
  }
  return path;
}

}  // namespace vasko
