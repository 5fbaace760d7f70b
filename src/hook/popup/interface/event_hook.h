// What the exports do. Neither an exception nor a processor fault leaves any of these.
#pragma once

#include "common/host/hook_protocol.h"

namespace vasko::EventHook {

bool List(EventHookList* list);

// Null, with the status Failure, when an argument is missing. The opaque words need only be present.
QorVasko* Activate(HINSTANCE module, CriticalSectionLock* lock, const void* opaque3, PrinterHandleIF* printer,
                   const void* opaque5, const wchar_t* name, HookStatus* status);

void Release(QorVasko* hook);

}  // namespace vasko::EventHook
