// The script module Native: raw memory, structures and calls into DLLs.
#pragma once

#include <string>

struct lua_State;

namespace vasko {

namespace Native {
inline std::string platform() { return "x86"; }
}  // namespace Native

// Fills the global table "Native" of a state that luabind has opened. A second call changes nothing.
void RegisterNativeModule(lua_State* state);

}  // namespace vasko
