// The open tables lie on Lua's stack, the innermost on top.
#include "script/lua_table_builder.h"

#include <utility>

#include "common/util/text_encoding.h"

namespace vasko {

LuaTableBuilder& LuaTableBuilder::Table(const char* name, void* upvalue) {
  // The table, and a key and a value for it.
  luaL_checkstack(state_, 3, "tables nested too deeply");
  if (name) {
    lua_getfield(state_, tables_.empty() ? LUA_GLOBALSINDEX : -1, name);
  } else {
    lua_pushnil(state_);
  }
  if (lua_isnil(state_, -1)) {
    lua_pop(state_, 1);
    lua_newtable(state_);
  }
  tables_.push_back({name ? std::optional<std::string>(name) : std::nullopt, upvalue});
  return *this;
}

LuaTableBuilder& LuaTableBuilder::End() {
  if (tables_.empty()) return *this;
  const std::optional<std::string> name = std::move(tables_.back().name);
  tables_.pop_back();
  if (!tables_.empty()) return SetField(name ? name->c_str() : nullptr);
  if (name) lua_setglobal(state_, name->c_str());
  return *this;
}

LuaTableBuilder& LuaTableBuilder::Function(const char* name, lua_CFunction function) {
  if (!function) return *this;
  lua_pushlightuserdata(state_, tables_.back().upvalue);
  lua_pushcclosure(state_, function, 1);
  return SetField(name);
}

LuaTableBuilder& LuaTableBuilder::FunctionWithoutUpvalue(const char* name, lua_CFunction function) {
  if (!function) return *this;
  lua_pushcfunction(state_, function);
  return SetField(name);
}

LuaTableBuilder& LuaTableBuilder::String(const char* name, const char* value) {
  lua_pushstring(state_, value);
  return SetField(name);
}

LuaTableBuilder& LuaTableBuilder::Boolean(const char* name, bool value) {
  lua_pushboolean(state_, value);
  return SetField(name);
}

LuaTableBuilder& LuaTableBuilder::Number(const char* name, lua_Number value) {
  lua_pushnumber(state_, value);
  return SetField(name);
}

LuaTableBuilder& LuaTableBuilder::Text(const char* name, const std::wstring& value) {
  return String(name, WideToUtf8(value).c_str());
}

LuaTableBuilder& LuaTableBuilder::TextArray(const char* name, const std::vector<std::wstring>& values) {
  Table(name);
  for (const std::wstring& value : values) Text(nullptr, value);
  return End();
}

LuaTableBuilder& LuaTableBuilder::SetField(const char* name) {
  const int position = ++tables_.back().field_counter;
  if (name) {
    lua_setfield(state_, -2, name);
  } else {
    lua_pushinteger(state_, position);
    lua_insert(state_, -2);
    lua_settable(state_, -3);
  }
  return *this;
}

bool OpenQoreModule(lua_State* state, const char* name, void* context,
                    std::initializer_list<luaL_Reg> functions) {
  if (!context) return false;
  LuaTableBuilder table(state);
  table.Table("Qore").Table(name, context);
  for (const luaL_Reg& function : functions) table.Function(function.name, function.func);
  table.End().End();
  return true;
}

int ReturnTextArray(lua_State* state, const std::vector<std::wstring>& texts) {
  LuaTableBuilder(state).TextArray(nullptr, texts);
  return 1;
}

}  // namespace vasko
