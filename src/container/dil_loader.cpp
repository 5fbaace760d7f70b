// Runs layout scripts and serves them the module Qore.DIContainer.
#include "container/dil_loader.h"

#include <utility>

#include "common/util/guards.h"
#include "container/lua_layout_reader.h"
#include "script/lua_table_builder.h"
#include "script/lua_value_list.h"
#include "script/standard_providers.h"

namespace vasko {

class DilLoader::DIContainerModuleProvider final : public LuaModuleProvider {
 public:
  explicit DIContainerModuleProvider(DilLoader& loader) : LuaModuleProvider({kName}), loader_(loader) {}

  bool Open(lua_State* state, const std::string& name) override {
    return name == kName &&
           OpenQoreModule(state, "DIContainer", &loader_, {{"setup", ContextFunction<Setup>}});
  }

 private:
  static constexpr char kName[] = "Qore.DIContainer";

  DilLoader& loader_;
};

DilLoader::DilLoader(std::shared_ptr<LocalStorage> storage, HINSTANCE module, PrinterHandleIF* driver,
                     CriticalSectionLock* lock, PrintDatabasesIF* databases)
    : module_(module),
      driver_(driver),
      lock_(lock),
      databases_(databases),
      script_host_(std::move(storage)) {}

bool DilLoader::LoadText(DIContainerImpl& container, const std::wstring& name, const std::string& text) {
  return Load(container, name, name + L" :\n", [&] { return script_host_.RunText(text); });
}

bool DilLoader::LoadFile(DIContainerImpl& container, const std::wstring& folder, const std::wstring& name) {
  return Load(container, name, {}, [&] { return script_host_.RunModule(folder, name + L'.' + Extension()); });
}

void DilLoader::Prepare() {
  if (std::exchange(prepared_, true)) return;
  script_host_.Open();
  InstallProviders(script_host_, module_, driver_, lock_, databases_, {});
  script_host_.AddProvider(std::make_shared<DIContainerModuleProvider>(*this));
}

bool DilLoader::Load(DIContainerImpl& container, const std::wstring& name, const std::wstring& error_heading,
                     const std::function<bool()>& run) {
  Prepare();
  const ScopeExit forget([&] {
    container_ = nullptr;
    current_name_.clear();
  });
  container_ = &container;
  current_name_ = name;
  if (run()) return true;
  const std::wstring message = error_heading + script_host_.GetErrorText();
  MessageBoxW(nullptr, message.c_str(), L"Lua Error", MB_OK | MB_ICONWARNING | MB_TOPMOST);
  return false;
}

int DilLoader::Setup(lua_State* state, DilLoader& loader) {
  if (loader.container_ && lua_gettop(state) > 0)
    ReadLuaLayout(state, *loader.container_, loader.current_name_);
  return 0;
}

}  // namespace vasko
