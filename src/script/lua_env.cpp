// Finds the module that a script asks for by name.
#include "script/lua_env.h"

#include <algorithm>
#include <new>

#include "common/host/borrowed.h"
#include "common/system/path_text.h"
#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "common/util/text.h"
#include "common/util/text_encoding.h"
#include "script/lua_script_host.h"
#include "script/lua_table_builder.h"
#include "script/lua_value_list.h"
#include "script/storage_modules.h"

namespace vasko {
namespace {

constexpr char kPrinterDriver[] = "Qore.PrinterDriver";
constexpr char kLocalStorage[] = "Qore.LocalStorage";
constexpr char kExtensionInfo[] = "Qore.ExtensionInfo";
constexpr char kModuleArchive[] = "Qore.ModuleArchive";

int ScriptRequire(lua_State* state, LuaEnv& environment) {
  // No Lua error can meet this guard: the arguments are only read, and whatever runs has its own protection.
  const bool loaded = IgnoringErrors([&] {
    const LuaValueList arguments = PopArguments(state);
    return arguments.GetString(0) &&
           environment.Require(state, arguments.GetString(0), arguments.GetString(1));
  });
  return ReturnBoolean(state, loaded);
}

int ScriptSetRoot(lua_State* state, LuaEnv& environment) {
  const LuaValueList arguments = PopArguments(state, 1);
  if (arguments.GetString(0)) environment.SetRoot(arguments.GetText(0));
  return 0;
}

std::wstring AsWindowsFolder(const std::wstring& folder) {
  return EnsureTrailingChar(ReplaceSeparators(folder, L'\\'), L'\\');
}

}  // namespace

std::shared_ptr<LuaEnv> LuaEnv::Create(LuaScriptHost& host, HINSTANCE module, PrinterHandleIF* driver,
                                       CriticalSectionLock* lock, const std::wstring& default_folder) {
  return MakeShared(new (std::nothrow) LuaEnv(host, module, driver, lock, default_folder));
}

LuaEnv::LuaEnv(LuaScriptHost& host, HINSTANCE module, PrinterHandleIF* driver, CriticalSectionLock* lock,
               const std::wstring& default_folder)
    : LuaModuleProvider({kPrinterDriver, kLocalStorage, kExtensionInfo, kModuleArchive}),
      host_(host),
      extension_info_(module, driver ? CopyText(driver->GetDriverName()) : default_folder),
      module_archive_(lock, module, driver),
      driver_module_(module, driver, lock),
      native_modules_(module, module_archive_) {}

void LuaEnv::OnOpen(lua_State* state) {
  LuaTableBuilder(state)
      .Table("Qore", this)
      .Function("require", ContextFunction<ScriptRequire>)
      .Function("set_root", ContextFunction<ScriptSetRoot>)
      .End();
}

bool LuaEnv::Open(lua_State* state, const std::string& name) {
  if (name == kPrinterDriver) return driver_module_.Open(state);
  if (name == kLocalStorage) return OpenLocalStorageModule(state, host_);
  if (name == kExtensionInfo) return OpenExtensionInfoModule(state, extension_info_);
  if (name == kModuleArchive) return OpenModuleArchiveModule(state, module_archive_);
  return false;
}

void LuaEnv::OnClose() {
  native_modules_.UnloadAll();
  loaded_names_.clear();
}

void LuaEnv::SetRoot(const std::wstring& folder) {
  root_ = ResolvePath(RunningFolder(), AsWindowsFolder(folder));
}

void LuaEnv::AddSearchPath(const std::wstring& folder) {
  if (std::ranges::find(search_paths_, folder) == search_paths_.end()) search_paths_.push_back(folder);
}

bool LuaEnv::Require(lua_State* state, const std::string& name, const char* convention) {
  if (loaded_names_.contains(name)) return true;
  if (!Load(state, name, convention)) return false;
  loaded_names_.insert(name);
  return true;
}

bool LuaEnv::Load(lua_State* state, const std::string& name, const char* convention) {
  if (host_.OpenProvidedModule(name)) return true;

  const std::wstring wide_name = Utf8ToWide(name);
  if (name.find(".dll") != name.npos) {
    const auto result = native_modules_.Open(state, wide_name, convention);
    if (result != NativeModuleLoader::Result::NoSuchDll) return result == NativeModuleLoader::Result::Opened;
  }
  if (RunModuleFile(wide_name)) return true;
  host_.AddError(L"Module cannot be loaded : " + wide_name);
  return false;
}

// The first file that runs without an error wins. A name without "." gives no file name, and is never found.
bool LuaEnv::RunModuleFile(const std::wstring& name) {
  const auto [sub_folder, file_name] = SplitAtLast(ReplaceChar(name, L'.', L'\\') + L".lua", L'\\');
  const std::wstring base = RunningFolder();
  for (const std::wstring& search_path : search_paths_) {
    const std::wstring folder =
        search_path.starts_with(L'.') ? ResolvePath(base, search_path) : root_ + search_path;
    if (host_.RunModule(folder + sub_folder, file_name)) return true;
    host_.DropErrors(1);
  }
  return false;
}

std::wstring LuaEnv::RunningFolder() const { return AsWindowsFolder(host_.CurrentModule(0).folder); }

}  // namespace vasko
