// Stands in for a job-code library. Its tables are laid out by hand, apart from the library's own header.
#include "tests/hook/popup/job_code_dll.h"

#include <cstring>

namespace {

constexpr DWORD kConnection = 77;
constexpr DWORD kContext = 88;

vasko::JobCodeScript* script;

DWORD Called(const char* call) { return script->called(call); }

DWORD Deliver(const void* bytes, DWORD count, void* buffer, DWORD capacity, DWORD* size) {
  *size = count;
  if (capacity < count) return 1;
  std::memcpy(buffer, bytes, count);
  return 0;
}

DWORD WINAPI Open(const wchar_t* name, DWORD* connection) {
  if (Called("open")) return 1;
  script->opened(name);
  *connection = kConnection;
  return 0;
}

DWORD WINAPI Close(DWORD connection) { return Called(connection == kConnection ? "close" : "close other"); }

DWORD WINAPI Receive(DWORD connection, DWORD item, DWORD mode, void* buffer, DWORD capacity, DWORD* size) {
  const wchar_t* text = script->item(item);
  if (connection != kConnection || !text) return 1;
  const DWORD terminator = mode == 1 ? 1 : 0;
  return Deliver(text, (lstrlenW(text) + terminator) * sizeof(wchar_t), buffer, capacity, size);
}

DWORD WINAPI MakeContext(DWORD kind, DWORD* context) {
  if (kind == 0x103 && !Called("make context")) *context = kContext;
  return 0;
}

DWORD WINAPI ReleaseContext(DWORD context) {
  return Called(context == kContext ? "release context" : "release other");
}

DWORD WINAPI SetParameter(DWORD context, DWORD parameter, const void* block, DWORD size) {
  if (context != kContext || parameter != 0x101 || size != sizeof(script->parameter)) return 1;
  std::memcpy(script->parameter, block, size);
  return 0;
}

// Decodes by turning the bytes round.
DWORD WINAPI Decode(DWORD, const char* input, DWORD count, char* buffer, DWORD capacity, DWORD* size) {
  *size = count;
  if (capacity < count || Called("decode")) return 1;
  for (DWORD i = 0; i < count; ++i) buffer[i] = input[count - 1 - i];
  return 0;
}

template <class Function>
void* Entry(Function* function) {
  return reinterpret_cast<void*>(function);
}

void* item_table[] = {nullptr, nullptr, Entry(Open), Entry(Close), nullptr, Entry(Receive)};
void* decoding_table[] = {Entry(MakeContext), Entry(ReleaseContext), Entry(SetParameter), Entry(Decode)};

}  // namespace

extern "C" {

__declspec(dllexport) void WINAPI Follow(vasko::JobCodeScript* new_script) { script = new_script; }

__declspec(dllexport) DWORD WINAPI JCGetInterface(DWORD id, void** table) {
  if ((id != 0x106 && id != 0x183) || Called(id == 0x106 ? "get items" : "get decoding")) return 1;
  *table = id == 0x106 ? item_table : decoding_table;
  return 0;
}

__declspec(dllexport) DWORD WINAPI JCDisposeInterface(void* table) {
  return Called(table == item_table ? "dispose items" : "dispose decoding");
}

}  // extern "C"
