// The library's own module instance, as DllMain and ActivateHook learn it.
#pragma once

#include "common/util/win32.h"

namespace vasko {

HINSTANCE GetModuleInstance();
void SetModuleInstance(HINSTANCE instance);

}  // namespace vasko
