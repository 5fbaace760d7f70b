// Stack references and the table cursor.
#include "script/lua_table_ref.h"

namespace vasko {

const char* LuaStackRef::ToString() const { return IsString() ? lua_tostring(state_, index_) : nullptr; }

bool LuaStackRef::ToBoolean() const { return Type() == LUA_TBOOLEAN && lua_toboolean(state_, index_); }

std::int32_t LuaStackRef::ToInteger() const {
  return IsNumber() ? TruncateToInt32(lua_tonumber(state_, index_)) : 0;
}

LuaTableRef LuaStackRef::ToTable() const { return IsTable() ? LuaTableRef(state_) : LuaTableRef(); }

LuaTableRef::LuaTableRef(lua_State* state)
    : state_(state), table_(lua_gettop(state)), length_(static_cast<int>(lua_objlen(state, -1))) {
  luaL_checkstack(state_, 2, "tables nested too deeply");
}

LuaTableRef::~LuaTableRef() {
  if (use_ == Use::Fields) lua_pop(state_, 1);
  if (use_ == Use::Walk) lua_pop(state_, 2);
}

bool LuaTableRef::Next() {
  if (!state_ || use_ == Use::Fields || use_ == Use::FinishedWalk) return false;
  if (use_ == Use::None) {
    lua_pushnil(state_);
  } else {
    lua_pop(state_, 1);
  }
  use_ = Use::FinishedWalk;
  if (lua_next(state_, table_)) use_ = Use::Walk;
  return use_ == Use::Walk;
}

LuaStackRef LuaTableRef::Field(const char* name) {
  if (!state_ || use_ == Use::Walk || use_ == Use::FinishedWalk) return Value();
  if (use_ == Use::Fields) lua_pop(state_, 1);
  // A metamethod may raise an error, and then there is nothing to pop.
  use_ = Use::None;
  lua_getfield(state_, table_, name);
  use_ = Use::Fields;
  return Value();
}

}  // namespace vasko
