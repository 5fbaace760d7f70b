// Jobs in which the host or the heap fails, at one point after the other.
#include <gtest/gtest.h>

#include <climits>

#include "tests/support/busy_job.h"
#include "tests/support/footprint.h"
#include "tests/support/message_boxes.h"

namespace vasko {
namespace {

// Counts the library's allocations, and refuses those from `first` to `last`.
class FailingHeap {
 public:
  FailingHeap(HMODULE library, int first, int last)
      : malloc_(FindImport(library, "malloc")), realloc_(FindImport(library, "realloc")) {
    count = 0;
    first_ = first;
    last_ = last;
    ExchangeImport(malloc_, reinterpret_cast<void*>(&Malloc));
    ExchangeImport(realloc_, reinterpret_cast<void*>(&Realloc));
  }
  ~FailingHeap() {
    ExchangeImport(malloc_, reinterpret_cast<void*>(&std::malloc));
    ExchangeImport(realloc_, reinterpret_cast<void*>(&std::realloc));
  }

  static inline int count;

 private:
  static bool Refuses() { return ++count >= first_ && count <= last_; }
  static void* Malloc(std::size_t size) { return Refuses() ? nullptr : std::malloc(size); }
  static void* Realloc(void* block, std::size_t size) {
    return Refuses() ? nullptr : std::realloc(block, size);
  }

  static inline int first_, last_;
  void** const malloc_;
  void** const realloc_;
};

class FaultSweep : public testing::Test {
 protected:
  FaultSweep() {
    // What the first job and the first exception set up stays.
    job.host.FailIn("RemoveValue", ProcessorFault);
    job.ExpectToWork(L"first");
    job.host.log.on_call = nullptr;
    objects_ = CountObjects();
  }
  ~FaultSweep() override {
    job.ExpectToWork(L"last");
    // A file's mutex goes with its last handle, so none can still be held.
    EXPECT_EQ(CountObjects(), objects_);
    DestroyWindow(application_);
  }

  // The job may lose its answers, but must harm nothing else.
  void PrintFailingJob(std::function<void(std::string_view)> on_host_call = {}) {
    const auto before = job.Remembered();
    // Long enough to need memory wherever they are copied.
    const std::wstring answer =
        before == BusyJobCode(L"one lengthy answer") ? L"other lengthy one" : L"one lengthy answer";
    SetActiveWindow(application_);
    job.host.log.on_call = std::move(on_host_call);
    job.Print(answer);
    job.host.log.on_call = nullptr;
    EXPECT_FALSE(job.host.IsLockHeld());
    EXPECT_EQ(job.host.log.LoanFaults(), std::vector<std::wstring>());
    EXPECT_TRUE(IsWindowEnabled(application_));

    auto after = job.Remembered();
    if (after == before) return;
    // Each value is the one that the job came with, or the answer.
    for (auto& [name, value] : after) {
      if (value == L"old") value = answer;
    }
    EXPECT_EQ(after, BusyJobCode(answer));
  }

  // One job for each of the calls `first`, `first + step` and so on, until a job ends before its call.
  void SweepHostCalls(void (*fail)(), int first, int step) {
    for (int n = first;; n += step) {
      int calls = 0;
      std::string failed;
      PrintFailingJob([&](std::string_view operation) {
        if (++calls != n) return;
        failed = operation;
        fail();
      });
      ASSERT_FALSE(HasFailure()) << "Call " << n << ", " << failed;
      if (failed.empty()) return;
    }
  }

  const TestDriver driver{BusyArchive()};
  const MessageBoxes boxes{driver.library.Module()};
  BusyJob job{driver};

 private:
  // Loading it anew for each job would take a third of the time.
  const UniqueModule rich_edit_{LoadLibraryW(L"msftedit.dll")};
  const HWND application_ = CreateWindowExW(0, L"Static", L"Application", WS_POPUP, 0, 0, 400, 300, nullptr,
                                            nullptr, nullptr, nullptr);
  ObjectCounts objects_;
};

// A long sweep is shared out over several tests, each with every kShards-th point.
constexpr int kShards = 6;
class LongFaultSweep : public FaultSweep, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Shard, LongFaultSweep, testing::Range(0, kShards));

TEST_P(LongFaultSweep, TheHostFaults) { SweepHostCalls(ProcessorFault, 1 + GetParam(), kShards); }

// One trap takes both kinds, so a job of one popup will do.
TEST_F(FaultSweep, TheHostRaisesAnException) {
  job.host.caps[L"popup_jobtype"].value = L"off";
  SweepHostCalls(RaiseStructuredException, 1, 1);
  job.host.caps[L"popup_jobtype"].value = L"on";
}

// Without caches, so that a failure has the chance to leave a wrong one to the next job.
TEST_P(LongFaultSweep, AllocationsFail) {
  constexpr int kPoints = 4 * kShards;
  const auto print = [&](int first, int last) {
    job.RemoveCaches();
    const FailingHeap heap(driver.library.Module(), first, last);
    PrintFailingJob();
  };
  print(0, 0);
  const int allocations = FailingHeap::count;
  for (int point = GetParam(); point < kPoints; point += kShards) {
    const int n = 1 + point * allocations / kPoints;
    for (const int last : {n, INT_MAX}) {
      print(n, last);
      EXPECT_GE(FailingHeap::count, n);
      job.ExpectToWork(L"next");
      ASSERT_FALSE(HasFailure()) << "Allocations " << n << " to " << last;
    }
  }
}

// A job without popups does little else than make the caches, so every allocation can have its turn.
TEST_F(FaultSweep, ALackOfMemoryLeavesNoWrongCache) {
  // A count of 0 and a checksum. The next job replaces such a file.
  constexpr std::size_t kEmptyCache = 8;
  const std::wstring folder = job.CacheFolders()[0];
  const std::map<std::wstring, std::optional<std::string>> right = {
      {L"stream_filter.dat", ReadWholeFile(folder + L"stream_filter.dat")},
      {L"cfz_index.dat", ReadWholeFile(folder + L"cfz_index.dat")}};
  job.host.caps.Load(R"({"popup_jobtype": "off", "popup_billingcode": "off"})");
  int n = 0;
  do {
    job.RemoveCaches();
    const FailingHeap heap(driver.library.Module(), n + 1, n + 1);
    EXPECT_EQ(job.hook.Deliver(kStartDocPre), HookStatus::GoOn);
    for (const auto& [name, bytes] : right) {
      const std::string made = ReadWholeFile(folder + name).value_or("");
      EXPECT_TRUE(made.size() <= kEmptyCache || made == bytes)
          << testing::PrintToString(name) << " after allocation " << n + 1;
      EXPECT_FALSE(DeleteFileW(name.c_str())) << "A cache in the current folder after allocation " << n + 1;
    }
  } while (FailingHeap::count > n++);
  job.host.caps.Load(kBusyFeatures);
}

// The compiler's start-up code hands a library's unwind tables to the shared runtime, if one is loaded.
TEST(SharedRuntime, DoesNotKeepTheLibraryFromCatchingItsExceptions) {
  const UniqueModule runtime(LoadLibraryW((ProgramFolder() + L"libgcc_s_dw2-1.dll").c_str()));
  ASSERT_TRUE(runtime);
  for (int load = 0; load < 2; ++load) {
    const TestDriver driver(BusyArchive());
    BusyJob job(driver);
    job.host.FailIn("RemoveValue", ProcessorFault);
    job.ExpectToWork(L"new");
  }
}

}  // namespace
}  // namespace vasko
