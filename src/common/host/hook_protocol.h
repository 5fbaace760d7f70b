// How the host finds, activates and calls the library's event hook.
#pragma once

#include "common/util/win32.h"

#include <cstdint>

namespace vasko {

class HookEventParamIF;
class PrinterHandleIF;
struct CriticalSectionLock;

// To the host, a handle and nothing more.
class QorVasko;

enum class HookStatus : DWORD { GoOn = 1, Cancelled = 2, Failure = 4 };

inline constexpr wchar_t kStartDocPre[] = L"startdocpre";
inline constexpr wchar_t kStartDocPost[] = L"startdocpost";

using HookFunction = void WINAPI(QorVasko* hook, const wchar_t* event, HookEventParamIF* values,
                                 HookStatus* status);

struct EventHookEntry {
  // The wanted events, in the host's own encoding.
  std::uint32_t event_mask;
  HookFunction* function;
};

struct EventHookList {
  std::uint32_t count;
  const EventHookEntry* entries;
};
static_assert(sizeof(EventHookEntry) == 8 && sizeof(EventHookList) == 8);

// The exports.
using GetEventHookFuncListFunction = BOOL WINAPI(void* unused, EventHookList* list);
using ActivateHookFunction = QorVasko* WINAPI(HINSTANCE module, CriticalSectionLock* lock, void* opaque3,
                                              PrinterHandleIF* printer, void* opaque5, const wchar_t* name,
                                              HookStatus* status);
using InActivateHookFunction = void WINAPI(QorVasko* hook);

}  // namespace vasko
