// Script modules that are DLLs in the plug-in repository.
#pragma once

#include "common/util/win32.h"

#include <map>
#include <string>

#include "common/util/unique_handle.h"

struct lua_State;

namespace vasko {

class ModuleArchive;

class NativeModuleLoader {
 public:
  enum class Result { Opened, Failed, NoSuchDll };

  NativeModuleLoader(HINSTANCE module, ModuleArchive& archive) : module_(module), archive_(archive) {}

  // `name` is "key\file.dll", with or without "::entry" behind it. The client ini names the repository's
  // entry under that key of the section "file.dll". `convention` is "cdecl", "stdcall" or null.
  Result Open(lua_State* state, const std::wstring& name, const char* convention);

  // Only once the state is closed: it holds the addresses of the modules' functions.
  void UnloadAll() { libraries_.clear(); }

 private:
  HMODULE Load(const std::wstring& dll, const std::wstring& key, const std::wstring& section);

  HINSTANCE module_;
  ModuleArchive& archive_;
  std::map<std::wstring, UniqueModule> libraries_;
};

}  // namespace vasko
