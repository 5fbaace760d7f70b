// What jobs, and loads of the library, leave behind in the application.
#include "tests/support/footprint.h"

#include <gtest/gtest.h>

#include "tests/support/busy_job.h"

namespace vasko {
namespace {

void ExpectNothingLeft(const std::function<void()>& round, std::ptrdiff_t most_bytes) {
  constexpr int kRounds = 8;
  // The system fills caches of its own at first.
  for (int i = 0; i < 3; ++i) round();
  const ObjectCounts objects = CountObjects();
  const std::ptrdiff_t heap = HeapInUse();
  for (int i = 0; i < kRounds; ++i) round();
  const std::ptrdiff_t growth = (HeapInUse() - heap) / kRounds;
  testing::Test::RecordProperty("bytes", growth);
  EXPECT_LE(growth, most_bytes);
  EXPECT_EQ(CountObjects(), objects);
}

TEST(Footprint, OfAJob) {
  const TestDriver driver(BusyArchive());
  BusyJob job(driver);
  ExpectNothingLeft([&] { job.ExpectToWork(L"new"); }, 256);
}

TEST(Footprint, OfALoadAJobAndAnUnload) {
  const ScratchFolder folder;
  const std::wstring path = InstallLibrary(folder, BusyArchive());
  TestHost host(kPopupFeatures);
  host.caps.Load(kBusyFeatures);
  const TestPrinter printer(host);
  // The first exception makes the C++ runtime set up more.
  host.FailIn("RemoveValue", ProcessorFault);
  ExpectNothingLeft(
      [&] {
        ASSERT_EQ(GetModuleHandleW(path.c_str()), nullptr);
        const sample::HookLibrary library(path);
        EXPECT_EQ(PrintBusyJob(host, sample::ActiveHook(library, host), L"new"), HookStatus::GoOn);
        EXPECT_EQ(host.caps[L"billingcode"].value, L"new");
      },
      4096);
}

}  // namespace
}  // namespace vasko
