// The one way to include luabind: it must see our rule for unsigned parameters before it binds anything.
#pragma once

#include <luabind/luabind.hpp>

#include <cstdint>

#include "script/lua_api.h"

namespace vasko {

// Truncates toward zero and wraps around, where luabind's plain cast of -1 or 2^32 would be undefined.
template <class Unsigned>
struct WrappingConverter : luabind::native_converter_base<Unsigned> {
  static int compute_score(lua_State* state, int index) {
    return lua_type(state, index) == LUA_TNUMBER ? 0 : -1;
  }
  static Unsigned from(lua_State* state, int index) { return WrapToUint32(lua_tonumber(state, index)); }
  static void to(lua_State* state, Unsigned value) { lua_pushnumber(state, value); }
};

}  // namespace vasko

template <>
struct luabind::default_converter<std::uint16_t> : vasko::WrappingConverter<std::uint16_t> {};
template <>
struct luabind::default_converter<std::uint32_t> : vasko::WrappingConverter<std::uint32_t> {};
