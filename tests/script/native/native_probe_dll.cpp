// Functions for scripts to call.
#include <cstdint>

using Word = std::uint32_t;

extern "C" {

__declspec(dllexport) Word __stdcall Echo(Word value) { return value; }

__declspec(dllexport) Word
    __stdcall Twenty(Word first, Word second, Word, Word, Word, Word, Word, Word, Word, Word, Word, Word,
                     Word, Word, Word, Word, Word, Word, Word, const char* last) {
  return first * 100 + second * 10 + (last[0] - '0');
}

__declspec(dllexport) Word __stdcall Peek(const volatile Word* address) { return *address; }
}
