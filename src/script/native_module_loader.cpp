// A native module carries a copy of Lua of its own, and works on our state with it.
#include "script/native_module_loader.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "common/storage/module_archive.h"
#include "common/system/client_ini.h"
#include "common/util/fault_trap.h"
#include "common/util/text.h"
#include "common/util/text_encoding.h"
#include "script/lua_api.h"
#include "script/repository_path.h"

// Last, since its macros have everyday names.
#include <lstate.h>

namespace vasko {
namespace {

// Every copy of Lua has one constant, zeroed node that stands for "no fields" in the tables that it makes,
// and takes another copy's for allocated memory.
bool IsEmptyNodeOfSomeLua(const void* block, size_t size) {
  constexpr size_t kNodeSize = 32;
  const auto* bytes = static_cast<const char*>(block);
  if (size != kNodeSize || std::count(bytes, bytes + size, '\0') != kNodeSize) return false;
  MEMORY_BASIC_INFORMATION region;
  return VirtualQuery(block, &region, sizeof(region)) && region.Type == MEM_IMAGE;
}

// Lua's own allocator, but for that node. Lua is about to take it off its count of bytes in use, which would
// sink below zero and stop the collector.
void* AllocateForTwoLuas(void* bytes_in_use, void* block, size_t old_size, size_t new_size) {
  if (new_size != 0) return std::realloc(block, new_size);
  if (IsEmptyNodeOfSomeLua(block, old_size)) {
    *static_cast<lu_mem*>(bytes_in_use) += old_size;
  } else {
    std::free(block);
  }
  return nullptr;
}

// Puts the stack pointer back itself, so it serves cdecl and stdcall alike and survives a script that names
// the wrong one.
[[gnu::naked, gnu::noinline]] int __cdecl CallEntryPoint([[maybe_unused]] FARPROC entry,
                                                         [[maybe_unused]] lua_State* state) {
  asm("push %ebp; mov %esp, %ebp\n"
      "push 12(%ebp); call *8(%ebp)\n"
      "leave; ret");
}

bool RunEntryPoint(FARPROC entry, lua_State* state) {
  lua_setallocf(state, AllocateForTwoLuas, &G(state)->totalbytes);
  int answer = 0;
  // The protected call traps the module's faults as well as its errors.
  RunQuietly(state, [&] { answer = CallEntryPoint(entry, state); });
  return answer != 0;
}

bool IsKnownConvention(const char* convention) {
  return !convention || std::string_view(convention) == "cdecl" || std::string_view(convention) == "stdcall";
}

std::wstring DefaultEntryName(const std::wstring& file_name) {
  constexpr size_t kExtensionLength = std::wstring_view(L".dll").size();
  return L"lua_open_" + file_name.substr(0, file_name.size() - std::min(file_name.size(), kExtensionLength));
}

}  // namespace

NativeModuleLoader::Result NativeModuleLoader::Open(lua_State* state, const std::wstring& name,
                                                    const char* convention) {
  std::vector<std::wstring> items = SplitString(name, L"::", true);
  items.resize(2);
  const std::wstring& dll = items[0];
  const auto [key, file_name] = SplitFolderAndName(dll);
  const HMODULE library = Load(dll, key, file_name);
  if (!library) return Result::NoSuchDll;

  const std::wstring entry_name = items[1].empty() ? DefaultEntryName(file_name) : items[1];
  const FARPROC entry = GetProcAddress(library, WideToUtf8(ReplaceChar(entry_name, L'.', L'_')).c_str());
  return entry && IsKnownConvention(convention) && RunEntryPoint(entry, state) ? Result::Opened
                                                                               : Result::Failed;
}

HMODULE NativeModuleLoader::Load(const std::wstring& dll, const std::wstring& key,
                                 const std::wstring& section) {
  if (const auto loaded = libraries_.find(dll); loaded != libraries_.end()) return loaded->second.Get();

  const std::wstring entry = ClientIni::GetValue(module_, key, section);
  const std::wstring path = entry.empty() ? std::wstring() : archive_.Extract({}, entry);
  if (path.empty()) return nullptr;
  UniqueModule library(TrappingFaults([&] { return LoadLibraryW(path.c_str()); }));
  return library ? libraries_.emplace(dll, std::move(library)).first->second.Get() : nullptr;
}

}  // namespace vasko
