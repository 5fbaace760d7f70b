// Whole print jobs through the library as it ships, loaded by its exports.
//
//   TestDriver driver;
//   TestJob job(driver, R"({"popup_usercode": "on"})");
//   EXPECT_EQ(job.Start(AnswerWith({{L"dialog_usercode", {L"1234"}}})), HookStatus::GoOn);
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sample/core/hook_library.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/installed_library.h"
#include "tests/support/scratch.h"
#include "tests/support/test_host.h"

namespace vasko {

// An archive with a layout for each popup, one of them a script, and every value of theirs as a "jobcode".
// A layout has OK, Cancel and these edit boxes:
//   dialog_jobtype_popup   userid, password
//   dialog_usercode        usercode
//   dialog_authentication  loginusername, loginpassword
//   dialog_billingcode     billingcode
Files PopupArchive();

// A feature for each of those edit boxes, and "jobtype". No popup is switched on.
extern const char kPopupFeatures[];

// A copy of the library in a folder of its own, with its client ini and its module archive.
class TestDriver {
 public:
  // `more_ini` is appended to the section "common_scope".
  explicit TestDriver(const Files& archive = PopupArchive(), const std::string& more_ini = {});

  const ScratchFolder folder;
  const sample::HookLibrary library;
};

// A host with kPopupFeatures, a printer of its own and an active hook. It can run job after job.
class TestJob {
 public:
  // `features` add to kPopupFeatures or replace them.
  explicit TestJob(const TestDriver& driver, const std::string& features = "{}");

  // Delivers "startdocpre", and runs the steps in each dialog. One that they leave open is cancelled.
  HookStatus Start(const DialogSteps& steps);

  // What the user's registry holds for the next job.
  std::map<std::wstring, std::wstring> Remembered();

  TestHost host;
  const TestPrinter printer{host};
  const sample::ActiveHook hook;
  // The dialogs of the last Start, by their captions: without wordings, the names of their layouts.
  std::vector<std::wstring> shown;
};

void PressOk(HWND dialog);

// Types the texts listed under the dialog's caption into its edit boxes, and presses OK.
DialogSteps AnswerWith(std::map<std::wstring, std::vector<std::wstring>> texts);

// The values of a stored block; none for a damaged one.
std::map<std::wstring, std::wstring> ValuesOf(Bytes block);

}  // namespace vasko
