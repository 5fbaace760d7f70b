// Reads ".dil" layouts: Lua scripts that hand their module tree to Qore.DIContainer.setup.
#pragma once

#include "common/util/win32.h"

#include <functional>
#include <memory>
#include <string>

#include "container/di_loader.h"
#include "script/lua_script_host.h"

namespace vasko {

class PrintDatabasesIF;
class PrinterHandleIF;
struct CriticalSectionLock;

// The first load makes the Lua state, and all later ones share it. A script's error is shown to the user.
class DilLoader final : public DILoader {
 public:
  // The pointers are not owned, and may be null.
  DilLoader(std::shared_ptr<LocalStorage> storage, HINSTANCE module, PrinterHandleIF* driver,
            CriticalSectionLock* lock, PrintDatabasesIF* databases);

  bool LoadText(DIContainerImpl& container, const std::wstring& name, const std::string& text) override;
  bool LoadFile(DIContainerImpl& container, const std::wstring& folder, const std::wstring& name) override;
  std::wstring Extension() const override { return L"dil"; }

 private:
  class DIContainerModuleProvider;

  void Prepare();
  bool Load(DIContainerImpl& container, const std::wstring& name, const std::wstring& error_heading,
            const std::function<bool()>& run);
  static int Setup(lua_State* state, DilLoader& loader);

  HINSTANCE module_;
  PrinterHandleIF* driver_;
  CriticalSectionLock* lock_;
  PrintDatabasesIF* databases_;
  bool prepared_ = false;
  // These two are set for the length of a load.
  DIContainerImpl* container_ = nullptr;
  std::wstring current_name_;
  // Last, so that it goes first: a script's finalisers may still call Setup.
  LuaScriptHost script_host_;
};

}  // namespace vasko
