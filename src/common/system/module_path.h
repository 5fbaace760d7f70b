// Where a module lies. A null module is the process's executable; a failure gives an empty text.
#pragma once

#include "common/util/win32.h"

#include <string>

namespace vasko::ModulePath {

std::wstring FullPath(HMODULE module);
// Ends in '\'.
std::wstring Folder(HMODULE module);
std::wstring FileName(HMODULE module);
// The file name up to its last '.'; empty when it has none.
std::wstring BaseName(HMODULE module);

}  // namespace vasko::ModulePath
