// A job that uses much of the library, for tests of what it does to the process around it.
#pragma once

#include <map>
#include <string>

#include "tests/support/test_job.h"

namespace vasko {

// The job-type popup is a ".dij" layout with an edit box, a combo box with its icon, an image, a display
// switch, a balloon with its dialog, and a frame round a spin box. The billing-code popup is a script.
Files BusyArchive();

// Switches both on, and has "userid" and "billingcode" remembered.
extern const char kBusyFeatures[];

// Delivers both events to a host with kBusyFeatures, whose two remembered values start as "old". The user
// works whichever controls are there, pastes `answer` for both values and presses OK, and then Cancel if that
// did not help. `first` runs in each popup before that.
HookStatus PrintBusyJob(sample::Host& host, const sample::ActiveHook& hook, const std::wstring& answer,
                        const DialogSteps& first = {});

// What such a job leaves for the next one.
std::map<std::wstring, std::wstring> BusyJobCode(const std::wstring& answer);

class BusyJob : public TestJob {
 public:
  explicit BusyJob(const TestDriver& driver) : TestJob(driver, kBusyFeatures) {}

  HookStatus Print(const std::wstring& answer) { return PrintBusyJob(host, hook, answer); }
  // Prints, and fails the test unless all that the user did has arrived.
  void ExpectToWork(const std::wstring& answer);

  // The folders of "_index.dat" and "stream_filter.dat".
  std::vector<std::wstring> CacheFolders() const;
  void RemoveCaches() const;
};

}  // namespace vasko
