// The one way to include <windows.h>. Call Win32 functions by their full names (CreateFileW).
#pragma once

#include <windows.h>

// These would rename operations of our own classes.
#undef GetClassName
#undef GetObject
#undef LoadBitmap
#undef GetPrinterData
#undef GetPrinterDataEx
#undef GetPrinterDriver
#undef SetPrinterData
#undef SetPrinterDataEx
