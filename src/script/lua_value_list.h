// The arguments, upvalues and results of a script function, as plain values.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "script/lua_api.h"

namespace vasko {

class LuaValueList {
 public:
  // Where Pop reads.
  enum class Mode { Arguments, Upvalues };
  enum class Type { Nil, Boolean, Pointer, Number, String };

  static constexpr int kAll = 0;

  explicit LuaValueList(lua_State* state, Mode mode = Mode::Arguments) : state_(state), mode_(mode) {}

  // Takes the highest `count` values off the stack, lowest first, or reads the upvalues `count` down to 1.
  // Tables, functions, full userdata and threads read as nil. A text ends at its first zero byte.
  LuaValueList& Pop(int count);

  int Count() const { return static_cast<int>(values_.size()); }

  // Out of range or of another type, these answer nil, null, false or 0. Nothing is converted.
  Type GetType(int index) const;
  const char* GetString(int index) const;
  bool GetBoolean(int index) const;
  void* GetPointer(int index) const;
  lua_Number GetNumber(int index) const;
  std::int32_t GetInteger(int index) const;
  // A string as UTF-16; empty for anything else.
  std::wstring GetText(int index) const;

  LuaValueList& AddNil() { return Add(std::monostate()); }
  LuaValueList& AddBoolean(bool value) { return Add(value); }
  LuaValueList& AddPointer(void* value) { return Add(value); }
  LuaValueList& AddNumber(lua_Number value) { return Add(value); }
  LuaValueList& AddString(const char* value) { return Add(std::string(value)); }
  LuaValueList& AddText(const std::wstring& value);

  // Answers the count, which a script function returns as its number of results.
  int PushAll() const;
  void Clear() { values_.clear(); }

 private:
  // In the order of Type.
  using LuaValue = std::variant<std::monostate, bool, void*, lua_Number, std::string>;

  template <class T>
  LuaValueList& Add(T value) {
    values_.emplace_back(std::in_place_type<T>, std::move(value));
    return *this;
  }
  void Read(int stack_index);
  template <class T>
  const T* Find(int index) const;

  std::vector<LuaValue> values_;
  lua_State* state_;
  Mode mode_;
};

// The last `count` arguments of the running script function, taken off its stack.
LuaValueList PopArguments(lua_State* state, int count = LuaValueList::kAll);

// The object that LuaTableBuilder::Table gave the running script function; null when there is none.
template <class Context>
Context* ScriptContext(lua_State* state) {
  return static_cast<Context*>(LuaValueList(state, LuaValueList::Mode::Upvalues).Pop(1).GetPointer(0));
}

// The script function for a body that works on its context. Without one it does nothing.
template <auto kBody>
int ContextFunction(lua_State* state) {
  const auto call = []<class Context>(lua_State* inner, int (*body)(lua_State*, Context&)) {
    Context* context = ScriptContext<Context>(inner);
    return context ? body(inner, *context) : 0;
  };
  return RaisingScriptErrors(state, [&] { return call(state, kBody); });
}

// Each pushes what a script function answers, and gives its number of results.
int ReturnBoolean(lua_State* state, bool value);
int ReturnText(lua_State* state, const std::wstring& text);
int ReturnTextUnlessEmpty(lua_State* state, const std::wstring& text);

}  // namespace vasko
