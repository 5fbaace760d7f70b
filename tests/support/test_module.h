// A loaded library in a folder of its own, with a client ini that names the two archives beside it.
#pragma once

#include "common/util/win32.h"

#include <string>

#include "common/util/unique_handle.h"
#include "tests/support/scratch.h"

namespace vasko {

// For code that finds its files through a module handle. Write the archives with WriteZip.
class TestModule {
 public:
  // `more_ini` is appended to the ini file, whose last section is "common_scope".
  explicit TestModule(const std::string& more_ini = {});

  HINSTANCE Get() const { return module_.Get(); }
  const ScratchFolder& Folder() const { return folder_; }
  std::wstring ArchivePath() const { return folder_.Path(L"module.cfz"); }
  std::wstring RepositoryPath() const { return folder_.Path(L"plugins.dlz"); }

 private:
  ScratchFolder folder_;
  UniqueModule module_;
};

}  // namespace vasko
