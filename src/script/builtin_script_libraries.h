// The script libraries Bit, UTF8, Base64, Native, File and ANSI, each a global table of that name.
#pragma once

#include <memory>
#include <string>

#include "script/lua_module_provider.h"

namespace vasko {

class BuiltinScriptLibraries final : public LuaModuleProvider {
 public:
  static std::shared_ptr<BuiltinScriptLibraries> Create();

  bool Open(lua_State* state, const std::string& name) override;

 private:
  BuiltinScriptLibraries();
};

}  // namespace vasko
