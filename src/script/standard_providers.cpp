// The order counts: a module name stays with the first provider that announces it.
#include "script/standard_providers.h"

#include "script/builtin_script_libraries.h"
#include "script/caps_db_module_provider.h"
#include "script/lua_env.h"
#include "script/lua_script_host.h"

namespace vasko {

void InstallProviders(LuaScriptHost& host, HINSTANCE module, PrinterHandleIF* driver,
                      CriticalSectionLock* lock, PrintDatabasesIF* databases,
                      const std::wstring& root_folder) {
  if (module) {
    const auto environment = LuaEnv::Create(host, module, driver, lock, {});
    environment->SetRoot(root_folder);
    host.AddProvider(environment);
  }
  host.AddProvider(BuiltinScriptLibraries::Create());
  if (databases) host.AddProvider(CapsDBModuleProvider::Create(*databases));
}

}  // namespace vasko
