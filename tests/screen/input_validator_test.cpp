// What the validator finds, and how it tells the user.
#include "screen/input_validator.h"

#include "tests/support/dialog_fixture.h"

namespace vasko {
namespace {

class Field : public InputField {
 public:
  Field(const std::wstring& name, InputError error, HWND parent)
      : InputField(name, {0, 0, 50, 20}, {parent}), error_(error) {}

  InputError HasError() override { return error_; }
  std::wstring GetClassName() const override { return L"Field"; }

 private:
  HWND CreateControl() override { return CreateChildWindow(L"Edit", L"", 0); }

  InputError error_;
};

class InputValidatorTest : public ScreenTest {
 protected:
  void SetUp() override {
    host.wordings.Load(R"({"dialog_warning": "Warning", "warning_invalid_pin": "Bad PIN",
                           "warning_shortcut_overwrite": "Overwrite?"})");
    AddDialog("main", "", R"("transition_checked_items": ["code", 7, "unknown", "code"])");
    OpenModeless(L"main");
  }

  HWND AddField(InputValidator& validator, const std::wstring& name, InputError error) {
    const auto field = std::make_shared<Field>(name, error, dialog->GetHwnd());
    field->Show();
    validator.AddComponent(field);
    return field->GetHwnd();
  }

  std::vector<std::wstring> TakeWarnings() {
    std::vector<std::wstring> texts;
    for (const auto& box : std::exchange(boxes.shown, {})) texts.push_back(box.text);
    return texts;
  }
};

TEST_F(InputValidatorTest, HoldsRequiredStringsOfTheLayoutAgainstTheirLimits) {
  const struct {
    std::string feature;
    bool valid;
  } cases[] = {{R"("type": "string", "required": true, "value": "1")", false},
               {R"("type": "string", "required": true, "value": "12")", true},
               {R"("type": "string", "required": true, "value": "123")", true},
               {R"("type": "string", "required": true, "value": "1234")", false},
               {R"("type": "string", "required": true, "value": "1", "disabled": true)", true},
               {R"("type": "string", "value": "1")", true},
               {R"("type": "range", "required": true, "value": "1")", true}};
  for (const auto& c : cases) {
    host.caps.Load(R"({"code": {"min": 2, "max": 3, )" + c.feature + "}}");
    dialog->Model()->Invalidate();
    EXPECT_EQ(dialog->Validate(false), c.valid) << c.feature;
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(InputValidatorTest, ListsAllFaultsInOneWarningAndFocusesTheFirstField) {
  host.caps.Load(R"({"code": {"type": "string", "min": 2, "max": 3, "required": true}})");
  InputValidator& validator = *dialog->Validator();
  AddField(validator, L"user", InputError::None);
  const HWND pin = AddField(validator, L"pin", InputError::Invalid);
  AddField(validator, L"pin", InputError::Different);
  AddField(validator, L"password", InputError::Different);

  EXPECT_FALSE(dialog->OnOk());
  EXPECT_EQ(GetFocus(), pin);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, L"warning_invalid_code\nBad PIN\nwarning_different_password\n");
  EXPECT_EQ(boxes.shown[0].caption, L"Warning");
  EXPECT_EQ(boxes.shown[0].type, UINT{MB_OK | MB_ICONWARNING});
  EXPECT_EQ(boxes.shown[0].owner, dialog->GetHwnd());
}

TEST_F(InputValidatorTest, WarnsAtOnceAndThenAtMostEveryHalfSecond) {
  AddField(*dialog->Validator(), L"pin", InputError::Invalid);
  DWORD now = 0;
  const SwappedImport<decltype(GetTickCount)> clock("GetTickCount", [&] { return now; });
  for (const auto& [time, warnings] : {std::pair{10u, 1u}, {510u, 0u}, {511u, 1u}, {600u, 0u}}) {
    now = time;
    EXPECT_FALSE(dialog->Validate(true));
    EXPECT_EQ(TakeWarnings().size(), warnings) << time;
  }
}

TEST_F(InputValidatorTest, AgreeingToOverwriteExcusesOnlyThePresetName) {
  const struct {
    const char* setting;
    bool name_is_free;
    InputError pin;
    int answer;
    bool valid;
    std::vector<std::wstring> warnings;
  } cases[] = {{"on", true, InputError::None, IDYES, true, {L"Overwrite?"}},
               {"on", true, InputError::None, IDNO, false, {L"Overwrite?"}},
               {"on", true, InputError::Invalid, IDYES, false, {L"Overwrite?", L"Bad PIN\n"}},
               {"on", false, InputError::None, IDYES, false, {L"warning_invalid_shortcutname\n"}},
               {"off", true, InputError::None, IDYES, false, {L"warning_invalid_shortcutname\n"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    host.caps.Load(R"({"shortcut_overwrite": ")" + std::string(c.setting) + "\"}");
    const auto validator =
        InputValidator::Create(dialog->GetHwnd(), &host.databases, dialog->Model()->shared_from_this(),
                               [&] { return c.name_is_free; });
    AddField(*validator, L"shortcutname", InputError::Invalid);
    AddField(*validator, L"pin", c.pin);
    boxes.answer = c.answer;
    EXPECT_EQ(validator->Validate(true), c.valid);
    EXPECT_EQ(TakeWarnings(), c.warnings);
  }
}

}  // namespace
}  // namespace vasko
