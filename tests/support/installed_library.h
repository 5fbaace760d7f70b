// The library as it ships, installed as a driver would have it.
#pragma once

#include <string>

#include "tests/support/scratch.h"

namespace vasko {

std::wstring BuiltLibraryPath();

// Copies the library into the folder with a client ini and the module archive, and answers the copy's path.
// `more_ini` is appended to the section "common_scope".
std::wstring InstallLibrary(const ScratchFolder& folder, const Files& archive,
                            const std::string& more_ini = {});

}  // namespace vasko
