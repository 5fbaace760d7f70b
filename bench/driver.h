// A driver whose one popup shows a form.
#pragma once

#include <cstddef>

#include "bench/form.h"
#include "sample/core/hook_library.h"
#include "tests/support/scratch.h"
#include "tests/support/test_printer.h"

namespace vasko::bench {

// A loaded copy of the library with an archive, a printer and caches of its own.
class Driver {
 public:
  // The archive is filled up to `archive_entries` with images that nothing uses.
  Driver(const Form& form, LayoutKind kind, std::size_t archive_entries);

  void SwitchPopupOff() { host_.caps[L"popup_usercode"].value = L"off"; }

  HookStatus Deliver(const wchar_t* event) const { return hook_.Deliver(event); }

 private:
  const ScratchFolder folder_;
  const sample::HookLibrary library_;
  sample::Host host_;
  const TestPrinter printer_{host_};
  const sample::ActiveHook hook_{library_, host_};
};

}  // namespace vasko::bench
