// Whole print jobs through the library as it ships.
#include <gtest/gtest.h>

#include <utility>

#include "common/system/system_info.h"
#include "hook/popup/modal_owner.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_job.h"

namespace vasko {
namespace {

using Texts = std::vector<std::wstring>;

constexpr wchar_t kJobType[] = L"dialog_jobtype_popup";
constexpr wchar_t kUserCode[] = L"dialog_usercode";
constexpr wchar_t kAuthentication[] = L"dialog_authentication";
constexpr wchar_t kBillingCode[] = L"dialog_billingcode";

// The values that the start of a document takes out of the job, in order.
const Texts kSensitiveValues = {L"userid",
                                L"password",
                                L"documentserver_password",
                                L"username",
                                L"filename",
                                L"documentserver_filename",
                                L"usercode",
                                L"loginusername",
                                L"loginpassword",
                                L"billingcode",
                                L"documentserver_folderpassword",
                                L"documentserver_foldernumber",
                                L"userid_type",
                                L"userdomainname",
                                L"pdldataencrypt_password"};

constexpr char kThreePopups[] =
    R"({"popup_billingcode": "on", "ui_popup_usercode": "on", "popup_jobtype": "on",
                                    "popup_userid_store": "yes"})";

class PrintJobTest : public testing::Test {
 protected:
  ~PrintJobTest() override {
    for (const HWND window : windows_) DestroyWindow(window);
  }

  // A top-level window of the application.
  HWND OpenWindow(HWND owner = nullptr) {
    return windows_.emplace_back(CreateWindowExW(0, L"Static", L"Application",
                                                 WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 400, 300, owner,
                                                 nullptr, nullptr, nullptr));
  }

  const TestDriver driver;
  MessageBoxes boxes{driver.library.Module()};

 private:
  std::vector<HWND> windows_;
};

TEST_F(PrintJobTest, AsksInOrderAndRemembersWhatTheRulesName) {
  TestJob job(driver, kThreePopups);
  job.host.caps.Load(R"({"popup_password_display": "blank", "popup_billingcode_store": "yes"})");
  job.host.caps[L"userid"].value = L"old id";
  job.host.caps[L"password"].value = L"old password";

  const auto answer =
      AnswerWith({{kJobType, {L"ann", L"secret"}}, {kUserCode, {L"1234"}}, {kBillingCode, {L"sales"}}});
  const HookStatus status = job.Start([&](HWND dialog) {
    if (TextOf(dialog) == kJobType) {
      EXPECT_EQ(TextsOf(FindControls(dialog, L"Edit")), (Texts{L"old id", L""}));
    }
    answer(dialog);
  });
  EXPECT_EQ(status, HookStatus::GoOn);
  EXPECT_EQ(job.shown, (Texts{kJobType, kUserCode, kBillingCode}));
  EXPECT_EQ(job.host.caps[L"password"].value, L"secret");
  EXPECT_EQ(job.host.caps[L"usercode"].value, L"1234");
  EXPECT_EQ(job.Remembered(), (std::map<std::wstring, std::wstring>{{L"userid", L"ann"},
                                                                    {L"password", L"old password"},
                                                                    {L"usercode", L""},
                                                                    {L"loginusername", L""},
                                                                    {L"loginpassword", L""},
                                                                    {L"billingcode", L"sales"}}));
}

TEST_F(PrintJobTest, AnEarlierAnswerDecidesOverALaterPopup) {
  Files archive = PopupArchive();
  archive["gui/layout/dialog_jobtype_popup.dij"] = R"({
    "type": "Screen::Dialog", "params": {"width": 240, "height": 120}, "modules": [
      {"type": "Gui::ComboBox::Feature", "name": "jobtype", "params": {"x": 10, "y": 10, "width": 200}},
      {"type": "Gui::PushButton::Ok", "name": "ok", "params": {"x": 10, "y": 80, "width": 90}}]})";
  const TestDriver with_list(archive);
  TestJob job(with_list, kThreePopups);
  const struct {
    UINT key;
    const wchar_t* job_type;
    Texts shown;
  } cases[] = {{VK_DOWN, L"documentserver", {kJobType, kUserCode}},
               {VK_UP, L"normal", {kJobType, kUserCode, kBillingCode}}};
  for (const auto& c : cases) {
    const HookStatus status = job.Start([&](HWND dialog) {
      if (TextOf(dialog) == kJobType) {
        SetFocus(FindControl(dialog, L"ComboBox"));
        PressKey(dialog, c.key);
      }
      PressOk(dialog);
    });
    EXPECT_EQ(status, HookStatus::GoOn);
    EXPECT_EQ(job.host.caps[L"jobtype"].value, c.job_type);
    EXPECT_EQ(job.shown, c.shown);
  }
}

TEST_F(PrintJobTest, CancelEndsTheJobAndSavesNothing) {
  TestJob job(driver, kThreePopups);
  const HookStatus status = job.Start([&](HWND dialog) {
    RetypeText(FindControl(dialog, L"Edit"), L"typed");
    PressKey(dialog, TextOf(dialog) == kJobType ? VK_RETURN : VK_ESCAPE);
  });
  EXPECT_EQ(status, HookStatus::Cancelled);
  EXPECT_EQ(job.shown, (Texts{kJobType, kUserCode}));
  EXPECT_EQ(job.host.caps[L"userid"].value, L"typed");
  EXPECT_EQ(job.host.caps[L"usercode"].value, L"");
  EXPECT_TRUE(job.Remembered().empty());
}

TEST_F(PrintJobTest, AOneTimePopupStaysAwayFromTheSecondJob) {
  TestJob job(driver, kThreePopups);
  job.host.caps.Load(R"({"popup_jobtype_onetime": "yes"})");
  job.Start(AnswerWith({{kJobType, {L"ann"}}}));
  EXPECT_EQ(job.shown, (Texts{kJobType, kUserCode, kBillingCode}));
  EXPECT_EQ(job.Start(PressOk), HookStatus::GoOn);
  EXPECT_EQ(job.shown, (Texts{kUserCode, kBillingCode}));
}

TEST_F(PrintJobTest, SingleSignOnTakesOnlyTheWindowsPassword) {
  const SwappedImport<decltype(LogonUserW)> logon(
      "LogonUserW",
      [](LPCWSTR, LPCWSTR, LPCWSTR password, auto...) { return password == std::wstring(L"right"); },
      driver.library.Module());
  TestJob job(driver, R"({"ui_popup_singlesignon": "on", "userauthentication": "on"})");
  job.host.wordings.Load(
      R"({"warning_authentication_singlesignon": "Try again", "dialog_warning": "Warning"})");

  const HookStatus status = job.Start([&](HWND dialog) {
    AnswerWith({{kAuthentication, {GetCurrentUserName(), L"wrong"}}})(dialog);
    ASSERT_TRUE(IsOpen(dialog));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].owner, dialog);
    EXPECT_EQ(boxes.shown[0].caption + L": " + boxes.shown[0].text, L"Warning: Try again");
    EXPECT_EQ(job.host.caps[L"loginpassword"].value, L"");
    AnswerWith({{kAuthentication, {GetCurrentUserName(), L"right"}}})(dialog);
  });
  EXPECT_EQ(status, HookStatus::GoOn);
  EXPECT_EQ(job.Remembered()[L"loginpassword"], L"right");

  // The job now carries a password that passes.
  EXPECT_EQ(job.Start(PressOk), HookStatus::GoOn);
  EXPECT_EQ(job.shown, Texts());
}

TEST_F(PrintJobTest, TheAuthenticationPopupSharesTheLayoutButChecksNoPassword) {
  const SwappedImport<decltype(LogonUserW)> logon(
      "LogonUserW", [](auto...) { return FALSE; }, driver.library.Module());
  TestJob job(driver, R"({"popup_authentications": "on", "userauthentication": "on"})");
  const HookStatus status = job.Start(AnswerWith({{kAuthentication, {L"someone", L"anything"}}}));
  EXPECT_EQ(status, HookStatus::GoOn);
  EXPECT_EQ(job.shown, (Texts{kAuthentication}));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(job.host.caps[L"loginpassword"].value, L"anything");
}

TEST_F(PrintJobTest, SensitiveValuesAreRemovedAfterTheStartWhenAPopupIsOn) {
  TestJob job(driver);
  EXPECT_EQ(job.hook.Deliver(kStartDocPost), HookStatus::GoOn);
  EXPECT_EQ(job.host.job_values.removed, Texts());

  job.host.caps.Load(R"({"popup_usercode": "on"})");
  job.host.withheld = "GetJobValueStore";
  EXPECT_EQ(job.hook.Deliver(kStartDocPost), HookStatus::GoOn);
  EXPECT_EQ(job.host.job_values.removed, Texts());

  job.host.withheld.clear();
  EXPECT_EQ(job.hook.Deliver(kStartDocPost), HookStatus::GoOn);
  EXPECT_EQ(job.host.job_values.removed, kSensitiveValues);
}

TEST_F(PrintJobTest, ARemovalThatFailsLeavesNoLaterValueInTheJob) {
  TestJob job(driver, R"({"popup_usercode": "on"})");
  for (void (*fail)() : {RaiseStructuredException, ProcessorFault}) {
    job.host.job_values.removed.clear();
    job.host.log.on_call = [fail, failed = false](std::string_view operation) mutable {
      if (operation == "RemoveValue" && !std::exchange(failed, true)) fail();
    };
    EXPECT_EQ(job.hook.Deliver(kStartDocPost), HookStatus::GoOn);
    EXPECT_EQ(job.host.job_values.removed, Texts(kSensitiveValues.begin() + 1, kSensitiveValues.end()));
  }
}

TEST_F(PrintJobTest, APrinterWithoutADirectoryGetsNoPopups) {
  TestJob job(driver, kThreePopups);
  sample::WritePrinterText(job.printer.name, L"common_scope::PrinterDirectoryName", L"");
  EXPECT_EQ(job.Start(PressOk), HookStatus::GoOn);
  EXPECT_EQ(job.shown, Texts());
}

TEST_F(PrintJobTest, WithoutAProtectorNothingIsAskedOrKept) {
  TestJob job(driver, kThreePopups);
  job.host.withheld = "GetValueProtector";
  EXPECT_EQ(job.Start(PressOk), HookStatus::GoOn);
  EXPECT_EQ(job.shown, Texts());
  EXPECT_TRUE(job.Remembered().empty());
}

TEST_F(PrintJobTest, OnlyArabicIsMirroredAndOnlyWhenThePrinterSaysSo) {
  TestJob job(driver, R"({"popup_usercode": "on", "rtl_language_support": ""})");
  const struct {
    const wchar_t *support, *language;
    bool mirrored;
  } cases[] = {{L"on", L"arabic", true},
               {L"on", L"Arabic", true},
               {L"on", L"ARABIC", false},
               {L"ON", L"arabic", false}};
  for (const auto& c : cases) {
    job.host.caps[L"rtl_language_support"].value = c.support;
    job.host.wordings.language = c.language;
    std::optional<bool> mirrored;
    job.Start([&](HWND dialog) { mirrored = GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_LAYOUTRTL; });
    EXPECT_EQ(mirrored, c.mirrored) << c.support << ' ' << c.language;
  }
}

TEST_F(PrintJobTest, TheApplicationsWindowsWaitForThePopup) {
  const HWND frame = OpenWindow();
  const HWND print_dialog = OpenWindow(frame);
  TestJob job(driver, R"({"popup_usercode": "on"})");
  for (const bool frame_enabled : {true, false}) {
    EnableWindow(frame, frame_enabled);
    SetActiveWindow(print_dialog);
    const HookStatus status = job.Start([&](HWND dialog) {
      EXPECT_EQ(GetWindow(dialog, GW_OWNER), print_dialog);
      EXPECT_FALSE(IsWindowEnabled(frame) || IsWindowEnabled(print_dialog));
    });
    EXPECT_EQ(status, HookStatus::Cancelled);
    EXPECT_TRUE(IsWindowEnabled(print_dialog));
    EXPECT_EQ(IsWindowEnabled(frame) != FALSE, frame_enabled);
  }
}

TEST_F(PrintJobTest, AnOwnerThatLostItsActivationGetsItBack) {
  const HWND application = OpenWindow();
  SetActiveWindow(application);
  {
    const ModalOwner owner;
    SetActiveWindow(nullptr);
    ASSERT_EQ(GetActiveWindow(), nullptr);
  }
  EXPECT_EQ(GetActiveWindow(), application);
}

TEST_F(PrintJobTest, AMessageLeftByAPopupIsDroppedUnlessItAsksToQuit) {
  TestJob job(driver, R"({"popup_usercode": "on"})");
  MSG message;
  job.Start([](HWND dialog) {
    PumpMessages(dialog);
    PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0);
  });
  EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_APP, WM_APP, PM_REMOVE));

  const SwappedImport<decltype(DialogBoxIndirectParamW)> quitting(
      "DialogBoxIndirectParamW",
      [&](auto...) {
        PumpMessages(nullptr);
        PostQuitMessage(7);
        return 0;
      },
      driver.library.Module());
  job.hook.Deliver(kStartDocPre);
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, UINT{WM_QUIT});
  EXPECT_EQ(message.wParam, 7u);
}

TEST_F(PrintJobTest, AFaultInTheHostNeverCancelsTheJob) {
  const HWND application = OpenWindow();
  for (const char* operation :
       {"GetDriverName", "GetCapsDB", "GetPrinterName", "GetLanguage", "GetUIOptions"}) {
    for (const auto fail : {ProcessorFault, RaiseStructuredException}) {
      TestJob job(driver, kThreePopups);
      SetActiveWindow(application);
      job.host.FailIn(operation, fail);
      EXPECT_EQ(job.Start([](HWND) {}), HookStatus::GoOn) << operation;
      EXPECT_TRUE(IsWindowEnabled(application)) << operation;
      EXPECT_TRUE(job.Remembered().empty()) << operation;
    }
  }
}

TEST_F(PrintJobTest, ADialogThatCannotRunLetsTheJobGoOnUnsaved) {
  const HWND application = OpenWindow();
  for (const bool fault : {false, true}) {
    TestJob job(driver, kThreePopups);
    int runs = 0;
    const SwappedImport<decltype(DialogBoxIndirectParamW)> broken(
        "DialogBoxIndirectParamW",
        [&](auto...) {
          ++runs;
          EXPECT_FALSE(IsWindowEnabled(application));
          if (fault) ProcessorFault();
          return -1;
        },
        driver.library.Module());
    SetActiveWindow(application);
    EXPECT_EQ(job.hook.Deliver(kStartDocPre), HookStatus::GoOn);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(IsWindowEnabled(application));
    EXPECT_TRUE(job.Remembered().empty());
  }
}

}  // namespace
}  // namespace vasko
