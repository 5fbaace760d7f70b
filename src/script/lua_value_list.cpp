// Moves plain values between Lua's stack and a list.
#include "script/lua_value_list.h"

#include "common/util/text_encoding.h"

namespace vasko {

LuaValueList& LuaValueList::Pop(int count) {
  if (mode_ == Mode::Upvalues) {
    for (int upvalue = count; upvalue >= 1; --upvalue) Read(lua_upvalueindex(upvalue));
    return *this;
  }
  if (count < 0) return *this;
  if (count == kAll || count > lua_gettop(state_)) count = lua_gettop(state_);
  for (int index = -count; index < 0; ++index) Read(index);
  lua_pop(state_, count);
  return *this;
}

void LuaValueList::Read(int stack_index) {
  switch (lua_type(state_, stack_index)) {
    case LUA_TBOOLEAN:
      AddBoolean(lua_toboolean(state_, stack_index));
      break;
    case LUA_TLIGHTUSERDATA:
      AddPointer(lua_touserdata(state_, stack_index));
      break;
    case LUA_TNUMBER:
      AddNumber(lua_tonumber(state_, stack_index));
      break;
    case LUA_TSTRING:
      AddString(lua_tostring(state_, stack_index));
      break;
    default:
      AddNil();
  }
}

template <class T>
const T* LuaValueList::Find(int index) const {
  return index >= 0 && index < Count() ? std::get_if<T>(&values_[index]) : nullptr;
}

LuaValueList::Type LuaValueList::GetType(int index) const {
  return index >= 0 && index < Count() ? static_cast<Type>(values_[index].index()) : Type::Nil;
}

const char* LuaValueList::GetString(int index) const {
  const auto* text = Find<std::string>(index);
  return text ? text->c_str() : nullptr;
}

bool LuaValueList::GetBoolean(int index) const {
  const auto* value = Find<bool>(index);
  return value && *value;
}

void* LuaValueList::GetPointer(int index) const {
  const auto* pointer = Find<void*>(index);
  return pointer ? *pointer : nullptr;
}

lua_Number LuaValueList::GetNumber(int index) const {
  const auto* number = Find<lua_Number>(index);
  return number ? *number : 0;
}

std::int32_t LuaValueList::GetInteger(int index) const { return TruncateToInt32(GetNumber(index)); }

std::wstring LuaValueList::GetText(int index) const {
  const auto* text = Find<std::string>(index);
  return text ? Utf8ToWide(*text) : std::wstring();
}

LuaValueList& LuaValueList::AddText(const std::wstring& value) {
  return AddString(WideToUtf8(value).c_str());
}

int LuaValueList::PushAll() const {
  struct Pusher {
    void operator()(std::monostate) const { lua_pushnil(state); }
    void operator()(bool value) const { lua_pushboolean(state, value); }
    void operator()(void* value) const { lua_pushlightuserdata(state, value); }
    void operator()(lua_Number value) const { lua_pushnumber(state, value); }
    void operator()(const std::string& value) const { lua_pushstring(state, value.c_str()); }

    lua_State* state;
  };
  luaL_checkstack(state_, Count(), "too many results");
  for (const LuaValue& value : values_) std::visit(Pusher{state_}, value);
  return Count();
}

LuaValueList PopArguments(lua_State* state, int count) {
  LuaValueList arguments(state);
  arguments.Pop(count);
  return arguments;
}

int ReturnBoolean(lua_State* state, bool value) { return LuaValueList(state).AddBoolean(value).PushAll(); }

int ReturnText(lua_State* state, const std::wstring& text) {
  return LuaValueList(state).AddText(text).PushAll();
}

int ReturnTextUnlessEmpty(lua_State* state, const std::wstring& text) {
  return text.empty() ? 0 : ReturnText(state, text);
}

}  // namespace vasko
