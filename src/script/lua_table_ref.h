// Reading values and walking tables where they lie on Lua's stack.
#pragma once

#include <cstdint>

#include "script/lua_api.h"

namespace vasko {

class LuaTableRef;

// One slot of the stack. Nothing is converted: a number is no string here, nor the reverse.
class LuaStackRef {
 public:
  LuaStackRef(lua_State* state, int index) : state_(state), index_(index) {}

  int Type() const { return state_ ? lua_type(state_, index_) : LUA_TNONE; }
  bool IsString() const { return Type() == LUA_TSTRING; }
  bool IsNumber() const { return Type() == LUA_TNUMBER; }
  bool IsTable() const { return Type() == LUA_TTABLE; }

  // For another type these answer null, false, 0 or an empty cursor.
  const char* ToString() const;
  bool ToBoolean() const;
  std::int32_t ToInteger() const;
  // The slot must be the top of the stack.
  LuaTableRef ToTable() const;

 private:
  lua_State* state_;
  int index_;
};

// A cursor over a table. It serves either one walk or any number of look-ups.
class LuaTableRef {
 public:
  LuaTableRef() = default;
  // Over the table on top of the stack.
  explicit LuaTableRef(lua_State* state);
  // Pops what the cursor still has on the stack.
  ~LuaTableRef();
  LuaTableRef(const LuaTableRef&) = delete;
  LuaTableRef& operator=(const LuaTableRef&) = delete;

  // Steps to the next pair; false from the end on.
  bool Next();
  LuaStackRef Key() const { return {state_, -2}; }
  LuaStackRef Value() const { return {state_, -1}; }

  // The field's value, valid until the next look-up. During a walk it is the current value.
  LuaStackRef Field(const char* name);

  int Length() const { return length_; }
  // The same for every cursor over one table; null for an empty cursor.
  const void* Identity() const { return state_ ? lua_topointer(state_, table_) : nullptr; }

 private:
  enum class Use { None, Walk, FinishedWalk, Fields };

  lua_State* state_ = nullptr;
  int table_ = 0;
  int length_ = 0;
  Use use_ = Use::None;
};

}  // namespace vasko
