// How a test steers the stand-in job-code library: through its export "Follow".
#pragma once

#include "common/util/win32.h"

#include <functional>

namespace vasko {

struct JobCodeScript {
  // Answers the status of a call such as "open".
  std::function<DWORD(const char* call)> called;
  std::function<void(const wchar_t* name)> opened;
  // Null for an item that cannot be delivered.
  std::function<const wchar_t*(DWORD item)> item;
  // What the library was last given as its key.
  char parameter[15];
};

}  // namespace vasko
