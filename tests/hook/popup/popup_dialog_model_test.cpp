// The model that the dialogs of one job share, and the run of one dialog over it.
#include "hook/popup/popup_dialog_model.h"

#include <gtest/gtest.h>

#include "tests/support/dialog_driver.h"
#include "tests/support/test_job.h"
#include "tests/support/test_module.h"

namespace vasko {
namespace {

bool IsRichEditLoaded() { return GetModuleHandleW(L"MSFTEDIT.dll") != nullptr; }

class PopupDialogModelTest : public testing::Test {
 protected:
  PopupDialogModelTest() { WriteZip(module.ArchivePath(), PopupArchive()); }

  std::unique_ptr<PopupDialogModel> Create() {
    return PopupDialogModel::Create(module.Get(), &host.lock, &host.printer, &host.databases);
  }

  TestHost host{kPopupFeatures};
  const TestPrinter printer{host};
  const TestModule module;
};

TEST_F(PopupDialogModelTest, NeedsEveryWordAndHoldsTheRichEditLibraryForItsLifeOnly) {
  ASSERT_FALSE(IsRichEditLoaded());
  const struct {
    HINSTANCE module;
    CriticalSectionLock* lock;
    PrinterHandleIF* printer;
    PrintDatabasesIF* databases;
  } incomplete[] = {{nullptr, &host.lock, &host.printer, &host.databases},
                    {module.Get(), nullptr, &host.printer, &host.databases},
                    {module.Get(), &host.lock, nullptr, &host.databases},
                    {module.Get(), &host.lock, &host.printer, nullptr}};
  for (const auto& c : incomplete) {
    EXPECT_EQ(PopupDialogModel::Create(c.module, c.lock, c.printer, c.databases), nullptr);
  }

  auto model = Create();
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(IsRichEditLoaded());
  model.reset();
  EXPECT_FALSE(IsRichEditLoaded()) << "The library stays in the application";
}

TEST_F(PopupDialogModelTest, RunsTheLayoutOfAPopupUnderEitherOfItsNames) {
  const auto model = Create();
  ASSERT_NE(model, nullptr);
  const struct {
    const wchar_t *popup, *layout;
  } cases[] = {{L"ui_popup_jobtype", L"dialog_jobtype_popup"},
               {L"popup_billingcode", L"dialog_billingcode"},
               {L"popup_singlesignon", L"dialog_authentication"},
               {L"ui_popup_authentications", L"dialog_authentication"}};
  for (const auto& c : cases) {
    std::wstring caption;
    PopupOutcome outcome = PopupOutcome::Failed;
    WithModalDialog([&] { outcome = model->RunDialog(c.popup); },
                    [&](HWND dialog) {
                      caption = TextOf(dialog);
                      PressKey(dialog, VK_ESCAPE);
                    });
    EXPECT_EQ(caption, c.layout) << c.popup;
    EXPECT_EQ(outcome, PopupOutcome::Cancelled) << c.popup;
  }
  for (const wchar_t* unknown : {L"popup_userid", L"ui_ui_popup_jobtype", L"dialog_usercode"}) {
    EXPECT_EQ(model->RunDialog(unknown), PopupOutcome::Skipped) << unknown;
  }
}

}  // namespace
}  // namespace vasko
