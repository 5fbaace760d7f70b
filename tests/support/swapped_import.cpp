// Walks a loaded module's import table.
#include "tests/support/swapped_import.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace vasko {
namespace {

template <class T>
T* At(HMODULE module, DWORD offset) {
  return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

}  // namespace

void** FindImport(HMODULE module, const char* name) {
  const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
  const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  for (const auto* dll = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); dll->Name; ++dll) {
    const DWORD* names = At<DWORD>(module, dll->OriginalFirstThunk);
    for (int i = 0; names[i]; ++i) {
      if (!IMAGE_SNAP_BY_ORDINAL(names[i]) &&
          std::strcmp(At<char>(module, names[i] + offsetof(IMAGE_IMPORT_BY_NAME, Name)), name) == 0) {
        return At<void*>(module, dll->FirstThunk) + i;
      }
    }
  }
  throw std::logic_error(std::string(name) + " is not imported");
}

void* ExchangeImport(void** entry, void* function) {
  DWORD protection;
  VirtualProtect(entry, sizeof(*entry), PAGE_READWRITE, &protection);
  void* previous = std::exchange(*entry, function);
  VirtualProtect(entry, sizeof(*entry), protection, &protection);
  return previous;
}

}  // namespace vasko
