// The one way to include Lua, and the rules by which its errors and our exceptions live together.
//
// A Lua error is a C++ exception here (see lua_errors.h), so destructors run. It must never meet one of the
// guards of guards.h: keep calls of the Lua API outside them.
#pragma once

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <cstdint>
#include <exception>

namespace vasko {

// Runs `body` where Lua errors, exceptions and faults are caught. On failure the error value is left on top
// of the stack. The body starts with an empty stack of its own.
template <class Body>
bool RunProtected(lua_State* state, Body body) {
  const lua_CFunction run = [](lua_State* inner) {
    Body& called = *static_cast<Body*>(lua_touserdata(inner, 1));
    lua_settop(inner, 0);
    called();
    return 0;
  };
  return lua_cpcall(state, run, &body) == 0;
}

// The same for work whose error nobody is told of.
template <class Body>
bool RunQuietly(lua_State* state, Body body) {
  const bool succeeded = RunProtected(state, body);
  if (!succeeded) lua_pop(state, 1);
  return succeeded;
}

// The guard of every function that we hand to Lua. An exception becomes a script error at once, since the
// caller may be a native module, whose frames no exception can cross.
template <class Body>
int RaisingScriptErrors(lua_State* state, Body body) {
  try {
    return body();
  } catch (const std::exception& error) {
    lua_settop(state, 0);
    luaL_where(state, 1);
    lua_pushstring(state, error.what());
  }
  lua_concat(state, 2);
  return lua_error(state);
}

// Truncates toward zero. A number that does not fit gives the lowest value.
std::int32_t TruncateToInt32(lua_Number number);

// Truncates toward zero, modulo 2^32. Infinity and NaN give 0.
std::uint32_t WrapToUint32(lua_Number number);

}  // namespace vasko
