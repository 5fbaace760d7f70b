// Two jobs of one user on one printer, at the same time.
#include "tests/hook/popup/interface/side_by_side.h"

#include <usp10.h>

#include <mutex>
#include <thread>

#include "tests/support/swapped_import.h"

namespace vasko {
namespace {

// Each script error is an exception inside the library, so both sides throw and catch for a while.
Files ThrowingArchive() {
  Files archive = BusyArchive();
  archive["gui/layout/dialog_billingcode.dil"].insert(
      0, "for i = 1, 200 do assert(select(2, pcall(error, i, 0)) == i) end");
  // Rich text would need the cure below as well.
  archive["gui/layout/dialog_balloon.dij"] =
      R"({"type": "Screen::Dialog", "params": {"width": 99, "height": 99}})";
  return archive;
}

// Wine's edit boxes share a font cache that breaks when two threads fill it at once, so they take turns
// there.
template <class Function>
SwappedImport<Function> TakingTurns(const char* name, std::mutex& turn) {
  return {name,
          [&turn](auto... arguments) {
            const std::lock_guard lock(turn);
            return SwappedImport<Function>::Real(arguments...);
          },
          GetModuleHandleW(L"user32.dll")};
}

void ExpectOneSidesJobCode(BusyJob& job) {
  const auto stored = job.Remembered();
  EXPECT_TRUE(stored == BusyJobCode(L"ann") || stored == BusyJobCode(L"bob"))
      << testing::PrintToString(stored);
  job.ExpectToWork(L"next");
}

TEST(SideBySide, TwoThreads) {
  std::mutex turn;
  const auto analyse = TakingTurns<decltype(ScriptStringAnalyse)>("ScriptStringAnalyse", turn);
  const auto release = TakingTurns<decltype(ScriptStringFree)>("ScriptStringFree", turn);
  // This thread is older than the library, and the other one younger.
  const TestDriver driver(ThrowingArchive());
  BusyJob job(driver);
  std::thread other(
      [&] { PrintBeside(driver.library, job.printer.name, job.printer.driver_name, L"bob", L"ann"); });
  PrintBeside(driver.library, job.printer.name, job.printer.driver_name, L"ann", L"bob");
  other.join();
  ExpectOneSidesJobCode(job);
}

TEST(SideBySide, TwoProcesses) {
  const TestDriver driver(BusyArchive());
  BusyJob job(driver);
  std::wstring command = L'"' + ProgramFolder() + L"second_application.exe\" \"" +
                         driver.folder.Path(L"qorvelvk.dll") + L"\" " + job.printer.name + L' ' +
                         job.printer.driver_name;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION started;
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                             &started));
  const UniqueKernelHandle other(started.hProcess), other_thread(started.hThread);

  PrintBeside(driver.library, job.printer.name, job.printer.driver_name, L"ann", L"bob");
  WaitForSingleObject(other.Get(), INFINITE);
  DWORD failed = TRUE;
  GetExitCodeProcess(other.Get(), &failed);
  EXPECT_FALSE(failed);
  ExpectOneSidesJobCode(job);
}

}  // namespace
}  // namespace vasko
