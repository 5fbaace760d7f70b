// The library's four exports.
#include "common/system/module_instance.h"
#include "hook/popup/interface/event_hook.h"

using namespace vasko;

extern "C" {

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) {
    SetModuleInstance(module);
    DisableThreadLibraryCalls(module);
  }
  return TRUE;
}

BOOL WINAPI GetEventHookFuncList(void* /*unused*/, EventHookList* list) { return EventHook::List(list); }

QorVasko* WINAPI ActivateHook(HINSTANCE module, CriticalSectionLock* lock, void* opaque3,
                              PrinterHandleIF* printer, void* opaque5, const wchar_t* name,
                              HookStatus* status) {
  return EventHook::Activate(module, lock, opaque3, printer, opaque5, name, status);
}

void WINAPI InActivateHook(QorVasko* hook) { EventHook::Release(hook); }

}  // extern "C"
