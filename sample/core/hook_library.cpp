// Loading the library, activating its hook and delivering events.
#include "sample/core/hook_library.h"

#include <stdexcept>

#include "common/util/make_shared.h"

namespace vasko::sample {
namespace {

template <class Function>
void FindExport(HMODULE module, const char* name, Function*& function) {
  function = reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  if (!function) throw std::runtime_error(std::string("the library does not export ") + name);
}

}  // namespace

HookLibrary::HookLibrary(const std::wstring& path)
    : module_(OrThrow(LoadLibraryW(path.c_str()), "cannot load the library")) {
  FindExport(Module(), "GetEventHookFuncList", list_hooks);
  FindExport(Module(), "ActivateHook", activate);
  FindExport(Module(), "InActivateHook", inactivate);
  EventHookList list = {};
  if (!list_hooks(nullptr, &list) || list.count == 0) throw std::runtime_error("the library has no hook");
  dispatch = list.entries[0].function;
}

ActiveHook::ActiveHook(const HookLibrary& library, Host& host) : library_(library), host_(host) {
  HookStatus status = {};
  hook_ = library.activate(library.Module(), &host.lock, &host, &host.printer, &host, L"popup", &status);
  if (!hook_ || status != HookStatus::GoOn) throw std::runtime_error("cannot activate the hook");
}

HookStatus ActiveHook::Deliver(const wchar_t* event) const {
  HookStatus status = {};
  library_.dispatch(hook_, event, &host_.event, &status);
  return status;
}

}  // namespace vasko::sample
