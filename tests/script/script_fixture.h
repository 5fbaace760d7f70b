// A script host for tests that are tables of Lua code with the expected results.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "script/lua_api.h"
#include "script/lua_script_host.h"

namespace vasko {

struct LuaCase {
  // An expression, or statements that end in "return".
  std::string code;
  // As Eval words it.
  std::string expected;
};

// An open host without providers. The state lasts, so a case sees the globals of those before it.
class ScriptFixture {
 public:
  explicit ScriptFixture(std::shared_ptr<LocalStorage> storage = nullptr) : host_(std::move(storage)) {
    EXPECT_TRUE(host_.Open());
    host_.AddProvider(probe_);
  }

  LuaScriptHost& Host() { return host_; }
  lua_State* State() const { return probe_->state; }

  // The results, joined with ", ": 12, 'text', true, nil, {1, 2, key='sorted'}, userdata, function.
  // No result gives the empty text, and an error "error: " and its message.
  std::string Eval(const std::string& code) {
    lua_State* state = State();
    EXPECT_EQ(luaL_loadstring(state, kEvaluator), 0);
    lua_pushlstring(state, code.data(), code.size());
    EXPECT_EQ(lua_pcall(state, 1, 1, 0), 0);
    std::string text(lua_tostring(state, -1), lua_objlen(state, -1));
    lua_pop(state, 1);
    return text;
  }

  // An expected error need only be the start of the real one: "error: No matching overload".
  void Expect(std::initializer_list<LuaCase> cases) {
    for (const LuaCase& c : cases) {
      std::string result = Eval(c.code);
      if (c.expected.starts_with("error:") && result.starts_with(c.expected)) result = c.expected;
      EXPECT_EQ(result, c.expected) << c.code;
    }
  }

 private:
  struct Probe : LuaModuleProvider {
    Probe() : LuaModuleProvider({}) {}
    void OnOpen(lua_State* opened) override { state = opened; }
    bool Open(lua_State*, const std::string&) override { return false; }

    lua_State* state = nullptr;
  };

  static constexpr char kEvaluator[] = R"lua(
    local function show(value)
      local kind = type(value)
      if kind == 'string' then return "'" .. value .. "'" end
      if kind == 'number' or kind == 'boolean' or kind == 'nil' then return tostring(value) end
      if kind ~= 'table' then return kind end
      local items, named = {}, {}
      for i, item in ipairs(value) do items[i] = show(item) end
      for key, item in pairs(value) do
        if not items[key] then named[#named + 1] = tostring(key) .. '=' .. show(item) end
      end
      table.sort(named)
      for _, item in ipairs(named) do items[#items + 1] = item end
      return '{' .. table.concat(items, ', ') .. '}'
    end
    local function word(succeeded, ...)
      if not succeeded then return 'error: ' .. tostring((...)) end
      local results = {}
      for i = 1, select('#', ...) do results[i] = show((select(i, ...))) end
      return table.concat(results, ', ')
    end
    local chunk, message = loadstring('return ' .. ..., '=case')
    if not chunk then chunk, message = loadstring(..., '=case') end
    if not chunk then return word(false, message) end
    return word(pcall(chunk)))lua";

  std::shared_ptr<Probe> probe_ = std::make_shared<Probe>();
  LuaScriptHost host_;
};

}  // namespace vasko
