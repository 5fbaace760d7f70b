// The script modules Qore.LocalStorage, Qore.ExtensionInfo and Qore.ModuleArchive.
#pragma once

struct lua_State;

namespace vasko {

class ExtensionInfo;
class LuaScriptHost;
class ModuleArchive;

// Each answers whether it built its module. The object must outlive the state.
bool OpenLocalStorageModule(lua_State* state, LuaScriptHost& host);
bool OpenExtensionInfoModule(lua_State* state, ExtensionInfo& extensions);
bool OpenModuleArchiveModule(lua_State* state, ModuleArchive& archive);

}  // namespace vasko
