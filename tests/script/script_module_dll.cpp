// A native script module as drivers ship them: it is linked with a copy of Lua of its own, built as C.
#include <lauxlib.h>
#include <lua.h>

namespace {

int Fail(lua_State* state) { return luaL_error(state, "raised by the module"); }

int Fault(lua_State* state) { return *static_cast<int*>(lua_touserdata(state, 1)); }

int Call(lua_State* state) {
  lua_call(state, 0, 1);
  return 1;
}

int Try(lua_State* state) {
  lua_pushinteger(state, lua_pcall(state, 0, 1, 0));
  return 2;
}

int NewTable(lua_State* state) {
  lua_newtable(state);
  return 1;
}

int Mark(lua_State* state) {
  lua_pushboolean(state, true);
  lua_setfield(state, 1, "marked");
  return 1;
}

int Collect(lua_State* state) { return lua_gc(state, LUA_GCCOLLECT, 0); }

int Report(lua_State* state, const char* entry) {
  lua_pushstring(state, entry);
  lua_setglobal(state, "opened");
  return 1;
}

}  // namespace

extern "C" {

__declspec(dllexport) int lua_open_sample(lua_State* state) {
  const luaL_Reg functions[] = {{"fail", Fail},          {"fault", Fault}, {"call", Call},       {"try", Try},
                                {"new_table", NewTable}, {"mark", Mark},   {"collect", Collect}, {}};
  luaL_register(state, "sample", functions);
  return Report(state, "default");
}

__declspec(dllexport) int open_plain(lua_State* state) { return Report(state, "cdecl"); }
__declspec(dllexport) int __stdcall open_std(lua_State* state) { return Report(state, "stdcall"); }
__declspec(dllexport) int refuse(lua_State*) { return 0; }
__declspec(dllexport) int fail(lua_State* state) { return Fail(state); }
__declspec(dllexport) int fault(lua_State* state) { return Fault(state); }
}
