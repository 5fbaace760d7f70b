// Feeds a container with a layout that a script has built as Lua tables.
#pragma once

#include <string>

struct lua_State;

namespace vasko {

class DIContainerImpl;

// Reads the value on top of the stack as a top-level module; does nothing when it is no such table.
// May raise a Lua error, and throws when the tables are nested beyond reason.
void ReadLuaLayout(lua_State* state, DIContainerImpl& container, const std::wstring& default_name);

}  // namespace vasko
