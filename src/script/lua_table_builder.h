// Makes or extends nested Lua tables in one chain of calls.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "script/lua_api.h"

namespace vasko {

// A null name stores under an integer key: the number of fields stored in that table so far, named or not.
class LuaTableBuilder {
 public:
  explicit LuaTableBuilder(lua_State* state) : state_(state) {}

  // Opens a table inside the open one, or else a global. A value of that name is extended, not replaced.
  // The table's functions get `upvalue` as their ScriptContext.
  LuaTableBuilder& Table(const char* name, void* upvalue = nullptr);
  // Stores the open table. An outermost one without a name stays on the stack, as a function's result.
  LuaTableBuilder& End();

  // A null function stores nothing.
  LuaTableBuilder& Function(const char* name, lua_CFunction function);
  LuaTableBuilder& FunctionWithoutUpvalue(const char* name, lua_CFunction function);
  LuaTableBuilder& String(const char* name, const char* value);
  LuaTableBuilder& Boolean(const char* name, bool value);
  LuaTableBuilder& Number(const char* name, lua_Number value);

  // The next two store UTF-16 texts as UTF-8.
  LuaTableBuilder& Text(const char* name, const std::wstring& value);
  // A whole table that holds the texts as an array.
  LuaTableBuilder& TextArray(const char* name, const std::vector<std::wstring>& values);

 private:
  struct OpenTable {
    std::optional<std::string> name;
    void* upvalue;
    int field_counter = 0;
  };

  LuaTableBuilder& SetField(const char* name);

  lua_State* state_;
  std::vector<OpenTable> tables_;
};

// Makes or extends the table Qore.`name`, whose functions get `context`. Without a context it makes nothing
// and answers false.
bool OpenQoreModule(lua_State* state, const char* name, void* context,
                    std::initializer_list<luaL_Reg> functions);

// Pushes an array of the texts as the one result of a script function.
int ReturnTextArray(lua_State* state, const std::vector<std::wstring>& texts);

}  // namespace vasko
