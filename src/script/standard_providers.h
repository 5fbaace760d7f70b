// The module providers that every script state gets.
#pragma once

#include "common/util/win32.h"

#include <string>

namespace vasko {

class LuaScriptHost;
class PrintDatabasesIF;
class PrinterHandleIF;
struct CriticalSectionLock;

// Adds the module environment (only with a module instance), the built-in libraries and the database modules
// (only with databases). The driver and the lock may be null.
void InstallProviders(LuaScriptHost& host, HINSTANCE module, PrinterHandleIF* driver,
                      CriticalSectionLock* lock, PrintDatabasesIF* databases,
                      const std::wstring& root_folder);

}  // namespace vasko
