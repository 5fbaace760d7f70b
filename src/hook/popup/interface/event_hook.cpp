// The hook table, the life of a hook object, and the dispatch of the host's events.
#include "hook/popup/interface/event_hook.h"

#include <iterator>
#include <string_view>

#include "common/host/event_params.h"
#include "common/system/module_instance.h"
#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "hook/popup/interface/qor_vasko.h"

namespace vasko {
namespace {

HookStatus Deliver(const QorVasko& hook, std::wstring_view event, HookEventParamIF& values) {
  if (event != kStartDocPre && event != kStartDocPost) return HookStatus::GoOn;
  JobValueStoreIF* job_values = values.GetJobValueStore();
  ValueProtectorIF* protector = values.GetValueProtector();
  PrintDatabasesIF* databases = values.GetPrintDatabases();
  const bool go_on = event == kStartDocPre ? hook.OnStartDocPre(databases, protector, job_values)
                                           : hook.OnStartDocPost(databases, protector, job_values);
  return go_on ? HookStatus::GoOn : HookStatus::Cancelled;
}

void WINAPI HookEventDispatch(QorVasko* hook, const wchar_t* event, HookEventParamIF* values,
                              HookStatus* status) {
  if (!status) return;
  AtBoundary([&] {
    *status = HookStatus::GoOn;
    if (!hook || !event || !values) return;
    *status = AtBoundary(HookStatus::Failure, [&] { return Deliver(*hook, event, *values); });
  });
}

constexpr EventHookEntry kHookTable[] = {{0x192, HookEventDispatch}};

}  // namespace

bool EventHook::List(EventHookList* list) {
  if (!list) return false;
  return AtBoundary([&] {
    *list = {std::size(kHookTable), kHookTable};
    return true;
  });
}

QorVasko* EventHook::Activate(HINSTANCE module, CriticalSectionLock* lock, const void* opaque3,
                              PrinterHandleIF* printer, const void* opaque5, const wchar_t* name,
                              HookStatus* status) {
  if (!status) return nullptr;
  return AtBoundary([&]() -> QorVasko* {
    *status = HookStatus::Failure;
    if (!opaque3 || !printer || !opaque5 || !name) return nullptr;
    // Hooks that are active already go on needing the instance.
    if (module) SetModuleInstance(module);
    auto hook = OrThrow(QorVasko::Create(module, lock, printer, name), "Bad Allocation : QorVasko.");
    *status = HookStatus::GoOn;
    return hook.release();
  });
}

void EventHook::Release(QorVasko* hook) {
  AtBoundary([&] { delete hook; });
}

}  // namespace vasko
