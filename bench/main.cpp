// bench [ROUNDS]: times each subject once a round, and prints ratios of their medians beside the limits.
// It fails when a popup does not look like its yardstick, never over a time.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "bench/application.h"
#include "bench/driver.h"
#include "bench/yardstick.h"
#include "common/util/text_encoding.h"
#include "tests/support/installed_library.h"

namespace vasko::bench {
namespace {

// Measures the popups, a job without one and the hand-written dialogs against each other. Run
// builds the subjects, Measure runs them in rounds and fills their times, and PrintRatio then
// compares medians. Each subject hides its own way of timing behind `run`: the dialogs go through
// Application, while the job without a popup reads the clock itself. A popup that looks wrong or a
// job that stops throws, which ends the whole run in main; a figure over its limit only adds words
// to its line.
constexpr int kDefaultRounds = 41;
// They write the library's cache files and fill the system's caches.
constexpr int kWarmUpRounds = 3;
constexpr std::size_t kSmallArchive = 20;
constexpr std::size_t kLargeArchive = 2000;
// In millions of bytes, as PrintSize counts them.
constexpr double kMostMegabytes = 5;

struct Subject {
  // Answers milliseconds.
  std::function<double()> run;
  std::vector<double> times = {};

  // Needs at least one time, which main ensures by refusing fewer than one round. With 41 times
  // both indices are 20, so the middle one is averaged with itself; with 4 they are 1 and 2.
  // Sorting a copy leaves the times in the order they were taken.
  double Median() const {
    std::vector<double> sorted = times;
    std::ranges::sort(sorted);
    return (sorted[(sorted.size() - 1) / 2] + sorted[sorted.size() / 2]) / 2;
  }
};

// The closure keeps references, so the application and the form must outlive the subject.
Subject Yardstick(Application& application, const Form& form) {
  return {[&] {
    return application.TimeToPaint([&] { RunYardstick(form, application.Window()); }).milliseconds;
  }};
}

Subject Popup(Application& application, const Form& form, LayoutKind kind, std::size_t archive_entries) {
  // Shared, because std::function needs a callable that can be copied, and every copy must use the
  // same loaded library.
  const auto driver = std::make_shared<Driver>(form, kind, archive_entries);
  // One extra yardstick run while the subject is being built. It supplies the look to compare
  // with, and its time is dropped.
  const std::wstring expected =
      application.TimeToPaint([&] { RunYardstick(form, application.Window()); }).appearance;
  return {[&application, driver, expected] {
    const auto [milliseconds, appearance] = application.TimeToPaint([&] { driver->Deliver(kStartDocPre); });
    // Compared after the time has been taken, in every round including the warm-up. One differing
    // letter, font or pixel is enough to fail.
    if (appearance != expected) {
      throw std::runtime_error(
          WideToUtf8(L"the popup is\n" + appearance + L"but the yardstick is\n" + expected));
    }
    return milliseconds;
  }};
}

// Uses the clock directly, because TimeToPaint would throw when no dialog comes up.
Subject JobWithoutPopup(const Form& form) {
  const auto driver = std::make_shared<Driver>(form, LayoutKind::Json, kSmallArchive);
  driver->SwitchPopupOff();
  return {[driver] {
    const double start = Now();
    for (const wchar_t* event : {kStartDocPre, kStartDocPost}) {
      if (driver->Deliver(event) != HookStatus::GoOn) throw std::runtime_error("the job did not go on");
    }
    return Now() - start;
  }};
}

// In a new order each round, so that no subject always inherits the state that one other leaves.
void Measure(const Application& application, std::vector<Subject*> subjects, int rounds) {
  // Seeded by default, so each run of the program shuffles in the same sequence.
  std::mt19937 random;
  // Rounds -3 to -1 are the warm-up: they run like the others, but their times are not kept. The
  // default of 41 thus makes 44 passes.
  for (int round = -kWarmUpRounds; round < rounds; ++round) {
    std::ranges::shuffle(subjects, random);
    for (Subject* subject : subjects) {
      application.Settle();
      const double time = subject->run();
      if (round >= 0) subject->times.push_back(time);
    }
  }
}

// A figure exactly at the limit still passes.
const char* Verdict(double figure, double limit) { return figure <= limit ? "" : "  over the limit"; }

void PrintRatio(const char* what, const Subject& subject, const Subject& base, double limit) {
  const double ratio = subject.Median() / base.Median();
  std::printf("%-44s %8.2f %8.2f %6.2f %6.2f%s\n", what, subject.Median(), base.Median(), ratio, limit,
              Verdict(ratio, limit));
}

void PrintSize() {
  const double megabytes = ReadWholeFile(BuiltLibraryPath()).value().size() / 1e6;
  // The 62 columns span the name and both time columns of PrintRatio (44 + 1 + 8 + 1 + 8), so the
  // size stands under the ratios.
  std::printf("%-62s %6.2f %6.2f%s\n", "the stripped library, MB", megabytes, kMostMegabytes,
              Verdict(megabytes, kMostMegabytes));
}

void Run(int rounds) {
  // The application and the forms come before the subjects that refer to them, and so are
  // destroyed after them.
  Application application;
  const Form five(5);
  const Form hundred(100);
  Subject yardstick = Yardstick(application, five);
  Subject large_yardstick = Yardstick(application, hundred);
  // Serves twice: measured against the yardstick, and as the base for the script and the large
  // archive.
  Subject popup = Popup(application, five, LayoutKind::Json, kSmallArchive);
  Subject large_popup = Popup(application, hundred, LayoutKind::Json, kSmallArchive);
  Subject script = Popup(application, five, LayoutKind::Lua, kSmallArchive);
  Subject large_archive = Popup(application, five, LayoutKind::Json, kLargeArchive);
  Subject no_popup = JobWithoutPopup(five);
  Measure(application,
          {&yardstick, &large_yardstick, &popup, &large_popup, &script, &large_archive, &no_popup}, rounds);

  std::printf("Medians of %d rounds. A dialog's time ends with its first complete paint.\n\n", rounds);
  std::printf("%-44s %8s %8s %6s %6s\n", "", "ms", "base ms", "ratio", "limit");
  PrintRatio("popup of 5 fields / yardstick", popup, yardstick, 1.5);
  PrintRatio("popup of 100 fields / yardstick of 100", large_popup, large_yardstick, 1.5);
  PrintRatio("popup from a .dil / from a .dij", script, popup, 1.25);
  PrintRatio("archive of 2,000 entries / of 20", large_archive, popup, 1.25);
  PrintRatio("job with no popup, both events / yardstick", no_popup, yardstick, 0.25);
  PrintSize();
}

}  // namespace
}  // namespace vasko::bench

int main(int argc, char** argv) {
  // Text that is not a number becomes 0, which the check below refuses together with negative
  // counts.
  const int rounds = argc > 1 ? std::atoi(argv[1]) : vasko::bench::kDefaultRounds;
  try {
    if (argc > 2 || rounds < 1) throw std::runtime_error("usage: bench [ROUNDS]");
    vasko::bench::Run(rounds);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}
