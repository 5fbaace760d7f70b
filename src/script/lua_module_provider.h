// The source of script modules that are built into the library.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct lua_State;

namespace vasko {

// The host calls OnOpen and Open under protection, so both may raise Lua errors.
class LuaModuleProvider {
 public:
  virtual ~LuaModuleProvider() = default;
  LuaModuleProvider(const LuaModuleProvider&) = delete;
  LuaModuleProvider& operator=(const LuaModuleProvider&) = delete;

  // The provider was added to an open host.
  virtual void OnOpen(lua_State*) {}
  // Builds the module of that name; false when it declines.
  virtual bool Open(lua_State* state, const std::string& name) = 0;
  // The state is gone.
  virtual void OnClose() {}

  const std::vector<std::string>& Names() const { return names_; }

 protected:
  explicit LuaModuleProvider(std::vector<std::string> names) : names_(std::move(names)) {}

 private:
  std::vector<std::string> names_;
};

}  // namespace vasko
