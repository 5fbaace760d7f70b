// Stands in for the library of a browser that runs in protected mode.
#include "common/util/win32.h"

extern "C" __declspec(dllexport) HRESULT WINAPI IEIsProtectedModeProcess(BOOL* is_protected) {
  *is_protected = TRUE;
  return S_OK;
}
