// The popup library as a driver core sees it: a file with four exports.
#pragma once

#include <string>

#include "common/host/hook_protocol.h"
#include "common/util/unique_handle.h"
#include "sample/core/host.h"

namespace vasko::sample {

// Keeps the library loaded. Its client ini and its archives are looked for beside it.
class HookLibrary {
 public:
  // Throws when the file cannot be loaded or offers no hook.
  explicit HookLibrary(const std::wstring& path);

  HINSTANCE Module() const { return module_.Get(); }

  GetEventHookFuncListFunction* list_hooks;
  ActivateHookFunction* activate;
  InActivateHookFunction* inactivate;
  // The first entry of the hook table.
  HookFunction* dispatch;

 private:
  UniqueModule module_;
};

// The hook, activated for the host's printer. The library and the host must outlive it.
class ActiveHook {
 public:
  // Throws when the library refuses.
  ActiveHook(const HookLibrary& library, Host& host);
  ~ActiveHook() { library_.inactivate(hook_); }
  ActiveHook(const ActiveHook&) = delete;
  ActiveHook& operator=(const ActiveHook&) = delete;

  // Returns when the event's dialogs are done.
  HookStatus Deliver(const wchar_t* event) const;

 private:
  const HookLibrary& library_;
  Host& host_;
  QorVasko* hook_;
};

}  // namespace vasko::sample
