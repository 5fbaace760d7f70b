// What the popups are measured against: the same dialog, written by hand on plain Win32.
#pragma once

#include "common/util/win32.h"

#include "bench/form.h"

namespace vasko::bench {

// Returns when the dialog is cancelled. Like the library, it holds the rich-edit library meanwhile.
void RunYardstick(const Form& form, HWND owner);

}  // namespace vasko::bench
