// Every use of the state that can fail is protected: unprotected, Lua would end the process.
#include "script/lua_script_host.h"

#include <luabind/open.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

#include "common/storage/local_storage.h"
#include "common/system/file_util.h"
#include "common/system/path_text.h"
#include "common/util/guards.h"
#include "common/util/text.h"
#include "common/util/text_encoding.h"
#include "script/lua_value_list.h"

namespace vasko {
namespace {

// Lua gets here only when it cannot grow the stack of a coroutine that is not running. The protected call
// of the running one catches this.
[[noreturn]] int OnPanic(lua_State*) { throw std::bad_alloc(); }

void* AllocateZeroed(void* /*context*/, void* block, size_t old_size, size_t size) {
  if (size == 0) {
    std::free(block);
    return nullptr;
  }
  auto* bytes = static_cast<char*>(std::realloc(block, size));
  if (bytes && size > old_size) std::memset(bytes + old_size, 0, size - old_size);
  return bytes;
}

// luabind gives its objects their finalisers before it constructs them. Should memory run out in between,
// closing the state must find zeros there, which are safe to destroy.
void OpenLuabind(lua_State* state) {
  void* context = nullptr;
  const lua_Alloc usual = lua_getallocf(state, &context);
  lua_setallocf(state, AllocateZeroed, nullptr);
  luabind::open(state);
  lua_setallocf(state, usual, context);
}

// "script/lua/a.lua" is the module "script.lua.a".
std::string ModuleName(const RunningModule& module) {
  const std::wstring path = module.folder + module.file_name;
  const std::wstring stem = path.ends_with(L'.') ? path : SplitAtLast(path, L'.').first;
  return WideToUtf8(ReplaceChar(stem, L'/', L'.'));
}

// Turns `[string "..."]:12: text` into "Line 12: text". Of several such positions the last one counts.
// Works on the bytes, since Lua may have cut the chunk's name in the middle of a character.
std::string WithLineNumber(const std::string& message) {
  constexpr std::string_view kStart = "[string \"";
  constexpr std::string_view kEnd = "\"]:";
  if (!message.starts_with(kStart)) return message;
  for (size_t end = message.rfind(kEnd); end != message.npos && end >= kStart.size();
       end = message.rfind(kEnd, end - 1)) {
    const size_t number = end + kEnd.size();
    const size_t colon = message.find_first_not_of("0123456789", number);
    if (colon != number && colon != message.npos && message[colon] == ':')
      return "Line " + message.substr(number);
  }
  return message;
}

}  // namespace

// Counts a run for as long as it lasts.
class LuaScriptHost::Run {
 public:
  explicit Run(LuaScriptHost& host) : host_(host) {
    if (host_.run_depth_++ == 0) host_.DropErrors(kAllErrors);
  }
  ~Run() { --host_.run_depth_; }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

 private:
  LuaScriptHost& host_;
};

bool LuaScriptHost::Open() {
  if (state_) return true;
  lua_State* state = luaL_newstate();
  if (!state) return false;
  lua_atpanic(state, OnPanic);
  const bool opened = RunQuietly(state, [&] {
    // Nothing made here is garbage, so collecting would only cost time.
    lua_gc(state, LUA_GCSTOP, 0);
    luaL_openlibs(state);
    OpenLuabind(state);
    lua_gc(state, LUA_GCRESTART, 0);
  });
  if (opened) {
    state_ = state;
  } else {
    lua_close(state);
  }
  return opened;
}

void LuaScriptHost::Close() {
  // Finalisers still run scripts and native modules, so the providers are told afterwards.
  if (lua_State* state = std::exchange(state_, nullptr)) AtBoundary([&] { lua_close(state); });
  for (const auto& provider : providers_) provider->OnClose();
  module_providers_.clear();
  providers_.clear();
}

void LuaScriptHost::AddProvider(const std::shared_ptr<LuaModuleProvider>& provider) {
  if (!provider || !state_) return;
  // Kept first: the state may point at the provider even when OnOpen gets only half way.
  providers_.push_back(provider);
  RunQuietly(state_, [&] { provider->OnOpen(state_); });
  for (const std::string& name : provider->Names()) module_providers_.emplace(name, provider.get());
}

bool LuaScriptHost::OpenProvidedModule(const std::string& name) {
  const auto found = module_providers_.find(name);
  if (!state_ || found == module_providers_.end()) return false;
  bool opened = false;
  return RunQuietly(state_, [&] { opened = found->second->Open(state_, name); }) && opened;
}

bool LuaScriptHost::RunChunk(const std::string& source, bool is_file) {
  const Run run(*this);
  if (!state_) return false;
  const bool succeeded = RunProtected(state_, [&] {
    if ((is_file ? luaL_loadfile : luaL_loadstring)(state_, source.c_str()) != 0) lua_error(state_);
    lua_call(state_, 0, 0);
  });
  if (!succeeded) RecordError();
  return succeeded;
}

bool LuaScriptHost::RunModule(const std::wstring& folder, const std::wstring& file_name) {
  const Run run(*this);
  const RunningModule module{EnsureTrailingChar(ReplaceSeparators(folder, L'/'), L'/'), file_name};
  running_modules_.push_back(module);
  const ScopeExit leave([&] { running_modules_.pop_back(); });
  return RunModuleFile(module);
}

bool LuaScriptHost::RunModuleFile(const RunningModule& module) {
  const std::wstring path = module.folder + module.file_name;
  if (storage_) {
    if (const auto bytes =
            storage_->ReadFile(module.folder, module.file_name, LocalStorage::Layer::ReadOnly)) {
      // No line break, so that the file keeps its line numbers.
      return RunText("local _MODULE = \"" + ModuleName(module) + "\"    " + std::string(AsText(*bytes)));
    }
  } else if (const std::wstring file = ReplaceSeparators(path, L'\\'); FileUtil::Exists(file)) {
    return RunChunk(WideToMultiByte(file, GetUiCodePage()), true);
  }
  AddError(L"File is not found : " + path);
  return false;
}

void LuaScriptHost::RecordError() {
  const LuaValueList error = PopArguments(state_, 1);
  if (!error.GetString(0)) return;
  std::wstring line;
  if (!running_modules_.empty())
    line = running_modules_.back().folder + running_modules_.back().file_name + L" :\n";
  AddError(line + Utf8ToWide(WithLineNumber(error.GetString(0))) + L'\n');
}

void LuaScriptHost::DropErrors(std::uint32_t count) {
  error_lines_.resize(error_lines_.size() - std::min<size_t>(count, error_lines_.size()));
}

std::wstring LuaScriptHost::GetErrorText() {
  std::wstring text;
  for (const std::wstring& line : std::exchange(error_lines_, {})) text += line + L'\n';
  return text;
}

RunningModule LuaScriptHost::CurrentModule(std::uint16_t depth) const {
  return depth < running_modules_.size() ? running_modules_.rbegin()[depth] : RunningModule();
}

}  // namespace vasko
