// The fixture of tests that open real dialogs from inline layouts.
//
//   TEST_F(GreetingTest, ShowsTheWording) {
//     host.wordings.texts[L"hello"] = L"Hello";
//     AddDialog("main", R"({"type": "Gui::StaticText", "name": "hello", "params": {"width": 80}})");
//     RunDialog(L"main", [&](HWND window) { EXPECT_EQ(TextOf(FindControl(window, L"Static")), L"Hello"); });
//   }
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "container/di_container_repository.h"
#include "gui/components/gui_container.h"
#include "model/screen_model.h"
#include "screen/dialog.h"
#include "screen/input_validator.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_host.h"
#include "tests/support/test_storage.h"

namespace vasko {

// A plain dialog that lets a test see its parts.
class TestDialog : public Screen::Dialog {
 public:
  using Dialog::Dialog;

  ScreenModel* Model() const { return model_.get(); }
  InputValidator* Validator() const { return validator_.get(); }
  GuiContainer* Root() const { return root_.get(); }
};

// One print job, which starts when it is first needed: add all files before that. At the end no dialog may
// be left alive, and the host must have all its loans back.
class ScreenTest : public testing::Test {
 protected:
  ~ScreenTest() override;

  // An entry of the module archive.
  void AddFile(const std::string& path, const std::string& content);
  // "gui/layout/NAME.dij".
  void AddLayout(const std::string& name, const std::string& json);
  // A layout with a "Screen::Dialog" at its top. Both texts are JSON without the outer brackets.
  void AddDialog(const std::string& name, const std::string& modules,
                 const std::string& params = R"("width": 400, "height": 300)");

  ScreenParams JobParams();
  LocalStorage& Storage();
  // For registering element types of the test's own.
  DIContainerRepository& Repository();

  // Each makes a new `dialog`. RunDialog runs it modally, cancels it unless the steps end it, and answers
  // whether it was accepted.
  void MakeDialog(const std::wstring& name);
  bool RunDialog(const std::wstring& name, const DialogSteps& steps);
  HWND OpenModeless(const std::wstring& name);

  // What the host has for the feature.
  std::wstring HostValue(const std::wstring& name) { return host.caps[name].value; }

  TestHost host;
  MessageBoxes boxes;
  // These two hold for the dialogs made from now on.
  HWND owner = nullptr;
  bool right_to_left = false;
  std::shared_ptr<TestDialog> dialog;

 private:
  struct Job;

  Job& GetJob();

  TestStorage::Files files_;
  std::shared_ptr<Job> job_;
};

// What PlaceOf answers for a control at these layout units.
std::vector<int> LayoutPlace(int x, int y, int width, int height);

}  // namespace vasko
