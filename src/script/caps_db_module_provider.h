// The script modules Qore.CapsDB, Qore.LangDB and Qore.PaperDB, over the host's print databases.
#pragma once

#include <memory>
#include <string>

#include "script/lua_module_provider.h"

namespace vasko {

class PrintDatabasesIF;

class CapsDBModuleProvider final : public LuaModuleProvider {
 public:
  static std::shared_ptr<CapsDBModuleProvider> Create(PrintDatabasesIF& databases);

  // Declines a module whose database the host does not offer.
  bool Open(lua_State* state, const std::string& name) override;

 private:
  explicit CapsDBModuleProvider(PrintDatabasesIF& databases);

  PrintDatabasesIF& databases_;
};

}  // namespace vasko
