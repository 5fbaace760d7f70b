// Prints one job through the popup library, as a driver core does, and tells what came of it.
#include "common/util/win32.h"

#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "common/util/text_encoding.h"
#include "sample/core/hook_library.h"
#include "sample/program/controls.h"
#include "sample/program/driver.h"
#include "sample/program/stand_in_user.h"

namespace vasko::sample {
namespace {

struct Options {
  std::wstring language = L"english";
  // When set, the dialogs are answered without a person, and their pictures go into this folder.
  std::wstring pictures;
};

Options ReadOptions(int count, wchar_t** arguments) {
  Options options;
  for (int i = 1; i < count; i += 2) {
    const std::wstring_view name = arguments[i];
    if (i + 1 == count || (name != L"--language" && name != L"--unattended")) {
      throw std::runtime_error("usage: sample [--language english|arabic] [--unattended PICTURE_FOLDER]");
    }
    (name == L"--language" ? options.language : options.pictures) = arguments[i + 1];
  }
  return options;
}

void Print(const Driver& driver, const char* heading, const Values& values) {
  std::printf("\n%s:%s\n", heading, values.empty() ? " nothing" : "");
  for (const auto& [name, value] : values) {
    std::printf("  %s = %s\n", WideToUtf8(name).c_str(),
                driver.IsSecret(name) ? "(hidden)" : WideToUtf8(value).c_str());
  }
  std::fflush(stdout);
}

HookStatus AskUser(const ActiveHook& hook, const Wordings& wordings, const Options& options) {
  if (options.pictures.empty()) return hook.Deliver(kStartDocPre);
  HookStatus status{};
  WithStandInUser(wordings, options.pictures, [&] { status = hook.Deliver(kStartDocPre); });
  return status;
}

void PrintOneJob(const Options& options) {
  Driver driver(options.language);
  Host& host = driver.host;
  const Values remembered = driver.ReadRemembered();
  Print(driver, "Remembered from the last job", remembered);
  for (const auto& [name, value] : remembered) host.caps[name].value = value;

  const HookLibrary library(driver.LibraryPath());
  const ActiveHook hook(library, host);
  const HookStatus status = AskUser(hook, host.wordings, options);
  if (status == HookStatus::Failure) throw std::runtime_error("the library reports a failure");
  std::printf("\nStatus: %s\n", status == HookStatus::GoOn ? "the job goes on" : "the job is cancelled");
  if (status == HookStatus::Cancelled) return;

  host.job_values.values = driver.ReadJobValues();
  Print(driver, "The job's values", host.job_values.values);
  // Here a real driver would send the values to the printer.
  hook.Deliver(kStartDocPost);
  Print(driver, "Left in the job once it has started", host.job_values.values);
  Print(driver, "Remembered for the next job", driver.ReadRemembered());
}

}  // namespace
}  // namespace vasko::sample

int wmain(int count, wchar_t** arguments) {
  SetConsoleOutputCP(CP_UTF8);
  vasko::sample::PrepareControls();
  try {
    vasko::sample::PrintOneJob(vasko::sample::ReadOptions(count, arguments));
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sample: %s\n", error.what());
    return 1;
  }
}
