// The module environment: Qore.require, Qore.set_root, and the modules over the driver and its files.
#pragma once

#include "common/util/win32.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/storage/extension_info.h"
#include "common/storage/module_archive.h"
#include "script/driver_module.h"
#include "script/lua_module_provider.h"
#include "script/native_module_loader.h"

namespace vasko {

class LuaScriptHost;

class LuaEnv final : public LuaModuleProvider {
 public:
  // The driver and the lock may be null. `default_folder` stands in for the name of a missing driver.
  static std::shared_ptr<LuaEnv> Create(LuaScriptHost& host, HINSTANCE module, PrinterHandleIF* driver,
                                        CriticalSectionLock* lock, const std::wstring& default_folder);

  void OnOpen(lua_State* state) override;
  bool Open(lua_State* state, const std::string& name) override;
  void OnClose() override;

  // The root, taken relative to the running module, stands before the search paths that do not begin with
  // ".".
  void SetRoot(const std::wstring& folder);
  void AddSearchPath(const std::wstring& folder);

  // Loads a provided module, a native module or a module file, once. Raises no Lua error.
  bool Require(lua_State* state, const std::string& name, const char* convention);

 private:
  LuaEnv(LuaScriptHost& host, HINSTANCE module, PrinterHandleIF* driver, CriticalSectionLock* lock,
         const std::wstring& default_folder);

  bool Load(lua_State* state, const std::string& name, const char* convention);
  bool RunModuleFile(const std::wstring& name);
  std::wstring RunningFolder() const;

  LuaScriptHost& host_;
  ExtensionInfo extension_info_;
  ModuleArchive module_archive_;
  DriverModule driver_module_;
  NativeModuleLoader native_modules_;
  std::set<std::string> loaded_names_;
  std::vector<std::wstring> search_paths_ = {L"script\\lua\\lib\\", L"script\\lua\\", L"", L".\\"};
  std::wstring root_;
};

}  // namespace vasko
