// One of two threads or processes that print to the same printer at the same time.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/busy_job.h"

namespace vasko {

// `side` and `other_side` are the answers that the two type. Each popup waits for the other side's.
inline void PrintBeside(const sample::HookLibrary& library, const std::wstring& printer,
                        const std::wstring& driver, const std::wstring& side,
                        const std::wstring& other_side) {
  constexpr int kJobs = 6;
  constexpr DWORD kPatience = 30'000;
  const auto arrivals = [&](const std::wstring& of) {
    return UniqueKernelHandle(CreateSemaphoreW(nullptr, 0, MAXLONG, (printer + of).c_str()));
  };
  const UniqueKernelHandle own = arrivals(side), other = arrivals(other_side);
  const auto meet = [&](HWND) {
    ReleaseSemaphore(own.Get(), 1, nullptr);
    const HANDLE awaited = other.Get();
    DWORD woken;
    // The other side's windows may send to ours meanwhile.
    for (MSG message;
         (woken = MsgWaitForMultipleObjects(1, &awaited, FALSE, kPatience, QS_SENDMESSAGE)) == 1;) {
      PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    EXPECT_EQ(woken, WAIT_OBJECT_0) << "The other side did not come";
  };

  TestHost host(kPopupFeatures);
  host.caps.Load(kBusyFeatures);
  host.printer.name = printer;
  host.printer.driver_name = driver;
  host.FailIn("RemoveValue", ProcessorFault);
  const sample::ActiveHook hook(library, host);
  // Both find no caches.
  meet(nullptr);
  for (int job = 0; job < kJobs && !testing::Test::HasFailure(); ++job) {
    EXPECT_EQ(PrintBusyJob(host, hook, side, meet), HookStatus::GoOn);
    EXPECT_EQ(host.caps[L"userid"].value + host.caps[L"billingcode"].value, side + side);
  }
}

}  // namespace vasko
