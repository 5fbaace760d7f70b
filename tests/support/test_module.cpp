// A loaded library in a folder of its own, with a client ini that names the two archives beside it.
#include "tests/support/test_module.h"

#include <stdexcept>

#include "common/system/system_info.h"

namespace vasko {

TestModule::TestModule(const std::string& more_ini) {
  folder_.Write(
      L"testcl.ini",
      "[common_scope]\r\nArchive_FileName=module.cfz\r\nPlugin_Repository_Filename=plugins.dlz\r\n" +
          more_ini);
  // Only the place of the module matters, so any small library will do, and none of its code runs.
  const std::wstring path = folder_.Path(L"testvk.dll");
  CopyFileW((GetSystemFolder() + L"\\msimg32.dll").c_str(), path.c_str(), FALSE);
  module_.Reset(LoadLibraryExW(path.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES));
  if (!module_) throw std::runtime_error("cannot load the test module");
}

}  // namespace vasko
