// One Lua state with its module providers, its running module files and the error lines of failed runs.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "script/lua_module_provider.h"

namespace vasko {

class LocalStorage;

struct RunningModule {
  // With "/" as its separator, and one at its end unless it is empty.
  std::wstring folder;
  std::wstring file_name;
};

class LuaScriptHost {
 public:
  static constexpr std::uint32_t kAllErrors = 0xFFFFFFFF;

  // Module files come from the storage's read-only layer, or without a storage from the file system.
  // A loader may ask for compiled chunks to be cached, but none is ever kept: every run compiles its chunk
  // from the text or file as it is at that moment.
  explicit LuaScriptHost(std::shared_ptr<LocalStorage> storage, bool /*cache_compiled_chunks*/ = false)
      : storage_(std::move(storage)) {}
  ~LuaScriptHost() { Close(); }
  LuaScriptHost(const LuaScriptHost&) = delete;
  LuaScriptHost& operator=(const LuaScriptHost&) = delete;

  // Makes the state unless there is one. A closed host ignores providers and fails every run.
  bool Open();
  void Close();

  // A module name stays with the first provider that announced it.
  void AddProvider(const std::shared_ptr<LuaModuleProvider>& provider);
  bool OpenProvidedModule(const std::string& name);

  // A failed run leaves an error line. The outermost run first forgets the lines of earlier ones.
  bool RunText(const std::string& text) { return RunChunk(text, false); }
  bool RunChunk(const std::string& source, bool is_file);
  bool RunModule(const std::wstring& folder, const std::wstring& file_name);

  void AddError(std::wstring line) { error_lines_.push_back(std::move(line)); }
  // Removes lines from the end.
  void DropErrors(std::uint32_t count);
  // Answers every line, each with a line break behind it, and forgets them.
  std::wstring GetErrorText();

  // Depth 0 is the innermost. Empty texts when fewer modules are running.
  RunningModule CurrentModule(std::uint16_t depth) const;

  const std::shared_ptr<LocalStorage>& Storage() const { return storage_; }

 private:
  class Run;

  bool RunModuleFile(const RunningModule& module);
  void RecordError();

  lua_State* state_ = nullptr;
  std::vector<std::wstring> error_lines_;
  int run_depth_ = 0;
  std::vector<std::shared_ptr<LuaModuleProvider>> providers_;
  std::map<std::string, LuaModuleProvider*> module_providers_;
  std::shared_ptr<LocalStorage> storage_;
  std::vector<RunningModule> running_modules_;
};

}  // namespace vasko
