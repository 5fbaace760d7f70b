// Edit boxes and spin boxes in real dialogs, from the keyboard to the host.
#include "screen/builders/edit_box_builders.h"

#include <commctrl.h>

#include <optional>

#include "common/util/page_range.h"
#include "tests/support/dialog_fixture.h"
#include "tests/support/visual_styles.h"

namespace vasko {
namespace {

using Texts = std::vector<std::wstring>;

void Paste(HWND edit, const std::wstring& text) {
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  lstrcpyW(static_cast<wchar_t*>(GlobalLock(memory)), text.c_str());
  GlobalUnlock(memory);
  ASSERT_TRUE(OpenClipboard(edit));
  EmptyClipboard();
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
  SendMessageW(edit, WM_PASTE, 0, 0);
}

bool IsMasked(HWND edit) {
  const LONG style = GetWindowLongW(edit, GWL_STYLE);
  return (style & ES_PASSWORD) && !(style & ES_MULTILINE) &&
         SendMessageW(edit, EM_GETPASSWORDCHAR, 0, 0) == L'*';
}

// The parameter says whether the application has version 6 of the common controls.
class EditElementsTest : public ScreenTest, public testing::WithParamInterface<bool> {
 protected:
  EditElementsTest() {
    if (GetParam()) styles_.emplace();
    host.caps.Load(R"({
      "user": {"type": "string", "min": 2, "max": 8, "class": "alphanumeric", "required": true, "value": "ann"},
      "note": {"type": "string", "max": 40},
      "pin": {"type": "string", "min": 4, "max": 8, "class": "numeric", "required": true},
      "copies": {"type": "range", "min": 1, "max": 99, "default": "2"},
      "margin": {"type": "range", "min": -50, "max": 50, "decimals": 1, "default": "-5"},
      "job": {"type": "pickone", "options": ["print", "hold"]}})");
  }

  // An element 120 units wide; `keys` are further parameters, each with a comma in front.
  static std::string Box(const std::string& type, const std::string& name, int y,
                         const std::string& keys = "") {
    return R"({"type": "Gui::)" + type + R"(::Feature", "name": ")" + name +
           R"(", "params": {"x": 30, "width": 120, "y": )" + std::to_string(y) + keys + "}},";
  }
  void AddMain(const std::string& elements) {
    AddDialog("main", elements + R"(
      {"type": "Gui::PushButton::Ok", "name": "ok", "params": {"x": 300, "y": 270, "width": 70}})");
  }
  void Select(const wchar_t* job) { dialog->Model()->SetFeatureValue(L"job", job, false); }

  // As when the host has changed a feature by itself.
  void Reload() {
    dialog->Model()->Invalidate();
    dialog->UpdateViews();
  }

 private:
  std::optional<VisualStyles> styles_;
};

INSTANTIATE_TEST_SUITE_P(CommonControls, EditElementsTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Version6" : "Version5"; });

TEST_P(EditElementsTest, TypedAndPastedTextsReachTheHostWithEnter) {
  AddMain(Box("EditBox", "user", 20) + Box("EditBox", "note", 60, R"(, "height": 60)"));
  EXPECT_TRUE(RunDialog(L"main", [&](HWND window) {
    const HWND user = FindControl(window, L"Edit");
    SetFocus(user);
    SendMessageW(user, EM_SETSEL, 1, 1);
    Paste(user, L"1-2");
    TypeText(user, L"!3");
    Paste(user, L"456789");
    EXPECT_EQ(TextOf(user), L"a12345nn");

    PressKey(window, VK_TAB);
    TypeText(GetFocus(), L"a");
    PressKey(window, VK_RETURN);
    TypeText(GetFocus(), L"b");
    EXPECT_EQ(HostValue(L"user"), L"ann");
    PressKey(window, VK_TAB, true);
    EXPECT_EQ(GetFocus(), user);
    PressKey(window, VK_RETURN);
  }));
  EXPECT_EQ(HostValue(L"user"), L"a12345nn");
  EXPECT_EQ(HostValue(L"note"), L"a\r\nb");
}

TEST_P(EditElementsTest, EscapeDiscardsFromEveryKindOfBox) {
  AddMain(Box("EditBox", "user", 20) + Box("EditBox", "note", 60, R"(, "height": 60)") +
          Box("SpinBox", "copies", 140));
  for (const std::size_t index : {0, 1, 2}) {
    EXPECT_FALSE(RunDialog(L"main", [&](HWND window) {
      RetypeText(FindControl(window, L"Edit", index), L"77");
      PressKey(window, VK_ESCAPE);
      EXPECT_FALSE(IsOpen(window)) << index;
    }));
    EXPECT_EQ((Texts{HostValue(L"user"), HostValue(L"note"), HostValue(L"copies")}),
              (Texts{L"ann", L"", L"2"}));
  }
}

TEST_P(EditElementsTest, EachLabelStandsJustBeforeItsBox) {
  host.wordings.Load(
      R"({"user": "User", "pin": "PIN", "pin_confirmation@label": "Again:", "copies": "Copies"})");
  AddMain(
      Box("EditBox", "user", 20) + Box("EditBox::Confirm", "pin", 60) + Box("SpinBox", "copies", 140) +
      Box("EditBox::Confirm", "note", 180, R"(, "confirm": {"x": 200, "y": 180, "label": {"width": 70}})"));
  const struct {
    const wchar_t *label, *name;
    int x, y, label_width;
  } rows[] = {{L"User", L"user", 30, 20, 120},
              {L"PIN", L"pin", 30, 60, 120},
              {L"Again:", L"pin_confirmation", 30, 100, 120},
              {L"Copies", L"copies", 30, 140, 120},
              {L"note", L"note", 30, 180, 120},
              {L"note_confirmation", L"note_confirmation", 200, 180, 70}};
  RunDialog(L"main", [&](HWND window) {
    for (const auto& row : rows) {
      SCOPED_TRACE(testing::PrintToString(std::wstring(row.name)));
      const HWND label = GetWindow(GetFocus(), GW_HWNDPREV);
      EXPECT_EQ(dialog->GetComponentNameAt(GetFocus()), row.name);
      EXPECT_EQ(TextOf(label), row.label);
      EXPECT_EQ(PlaceOf(label, window), LayoutPlace(row.x, row.y - 14, row.label_width, 14));
      // The arrows take their room from the entry.
      if (TextOf(label) != L"Copies") {
        EXPECT_EQ(PlaceOf(GetFocus(), window), LayoutPlace(row.x, row.y, 120, 22));
      }
      PressKey(window, VK_TAB);
    }
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDOK);
  });
}

TEST_P(EditElementsTest, BadFieldsGiveOneWarningAndTheFirstTakesTheFocus) {
  AddMain(Box("EditBox", "note", 20) + Box("EditBox", "user", 60) + Box("EditBox::Confirm", "pin", 100));
  EXPECT_FALSE(RunDialog(L"main", [&](HWND window) {
    RetypeText(FindControl(window, L"Edit", 1), L"a");
    TypeText(FindControl(window, L"Edit", 2), L"1234");
    PressKey(window, VK_RETURN);
    EXPECT_EQ(GetFocus(), FindControl(window, L"Edit", 1));
  }));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, L"warning_invalid_user\nwarning_different_pin\n");
}

TEST_P(EditElementsTest, AConfirmationMustRepeatAValidEntry) {
  AddMain(Box("EditBox::Confirm", "pin", 20));
  EXPECT_TRUE(RunDialog(L"main", [&](HWND window) {
    const std::vector<HWND> fields = FindControls(window, L"Edit");
    ASSERT_EQ(fields.size(), 2u);
    const struct {
      const wchar_t *entry, *confirmation, *left;
      std::size_t focus;
    } faults[] = {{L"1234", L"1235", L"", 1}, {L"12", L"12", L"12", 0}, {L"12", L"1234", L"", 0}};
    for (const auto& fault : faults) {
      RetypeText(fields[0], fault.entry);
      RetypeText(fields[1], fault.confirmation);
      SetFocus(GetDlgItem(window, IDOK));
      EXPECT_FALSE(dialog->Validate(false));
      EXPECT_EQ(TextsOf(fields), (Texts{fault.entry, fault.left}));
      EXPECT_EQ(GetFocus(), fields[fault.focus]);
    }
    RetypeText(fields[1], L"1");
    dialog->ResetModel();
    EXPECT_EQ(TextsOf(fields), (Texts{L"", L""}));

    RetypeText(fields[0], L"12345678");
    RetypeText(fields[1], L"1234x56789");
    PressKey(window, VK_RETURN);
  }));
  EXPECT_EQ(HostValue(L"pin"), L"12345678");
}

TEST_P(EditElementsTest, FieldsOutOfReachDoNotHoldUpTheDialog) {
  host.caps[L"user"].value = L"a";
  host.caps[L"pin"].value = L"1234";
  AddMain(Box("EditBox", "user", 20) + Box("EditBox::Confirm", "pin", 60) + R"(
    {"type": "Control::DisplaySwitch", "name": "job",
     "params": {"members": {"print": "module::user", "hold": "module::pin"}}},)");
  RunDialog(L"main", [&](HWND window) {
    const HWND confirmation = FindControl(window, L"Edit", 2);
    EXPECT_FALSE(IsWindowVisible(confirmation));
    RetypeText(FindControl(window, L"Edit"), L"ab");
    EXPECT_TRUE(dialog->Validate(false));
    RetypeText(FindControl(window, L"Edit"), L"a");

    Select(L"hold");
    EXPECT_TRUE(IsWindowVisible(confirmation) && IsWindowEnabled(confirmation));
    EXPECT_FALSE(dialog->Validate(false));

    host.caps[L"pin"].locked = true;
    Reload();
    EXPECT_FALSE(IsWindowEnabled(confirmation));
    EXPECT_TRUE(dialog->Validate(false));
  });
}

TEST_P(EditElementsTest, ABoxFollowsItsFeature) {
  AddMain(Box("EditBox", "user", 20));
  RunDialog(L"main", [&](HWND window) {
    const HWND edit = FindControl(window, L"Edit");
    sample::Feature& user = host.caps[L"user"];
    user.disabled = true;
    Reload();
    EXPECT_EQ(TextOf(edit), L"");

    user.disabled = false;
    user.required = 0;
    user.maximum = 4;
    Reload();
    EXPECT_EQ(TextOf(edit), L"ann");
    RetypeText(edit, L"abcdef");
    EXPECT_EQ(TextOf(edit), L"abcd");
    RetypeText(edit, L"");
    EXPECT_TRUE(dialog->Validate(false));
    user.required = 2;
    Reload();
    EXPECT_EQ(TextOf(edit), L"");
    EXPECT_FALSE(dialog->Validate(false));

    // A forced value that the box cannot take must not go back and forth between the two.
    user.forced = true;
    user.value = L"x-y";
    Reload();
    EXPECT_EQ(TextOf(edit), L"xy");
    user.disabled = true;
    Reload();
    EXPECT_EQ(TextOf(edit), L"x-y");
  });
}

TEST_P(EditElementsTest, AKeystrokeDuringWhichTheHostFailedIsNotLost) {
  AddMain(Box("EditBox", "user", 20));
  EXPECT_TRUE(RunDialog(L"main", [&](HWND window) {
    const HWND edit = FindControl(window, L"Edit");
    RetypeText(edit, L"abc");
    host.FailIn("GetFeature", ProcessorFault);
    TypeText(edit, L"d");
    host.log.on_call = nullptr;
    SendMessageW(window, WM_COMMAND, IDOK, 0);
  }));
  EXPECT_EQ(host.caps[L"user"].value, L"abcd");
}

TEST_P(EditElementsTest, ATextCutToALowerLimitReachesTheHostAsShown) {
  AddMain(Box("EditBox", "user", 20));
  EXPECT_TRUE(RunDialog(L"main", [&](HWND window) {
    const HWND edit = FindControl(window, L"Edit");
    RetypeText(edit, L"abcdef");
    sample::Feature& user = host.caps[L"user"];
    user.disabled = true;
    Reload();
    user.disabled = false;
    user.maximum = 4;
    Reload();
    EXPECT_EQ(TextOf(edit), L"abcd");
    SendMessageW(window, WM_COMMAND, IDOK, 0);
  }));
  EXPECT_EQ(host.caps[L"user"].value, L"abcd");
}

TEST_P(EditElementsTest, ASecretIsMaskedBeforeItIsInTheBox) {
  host.caps[L"note"].value = host.caps[L"pin"].value = L"4711";
  AddFile("gui/main/fixed_settings.json", R"({"private_features": ["user", "copies"]})");
  AddMain(Box("EditBox", "user", 20, R"(, "mask": false)") +
          Box("EditBox", "note", 60, R"(, "mask": true, "height": 40)") +
          Box("EditBox::Confirm", "pin", 120, R"(, "mask": true)") + Box("EditBox::Confirm", "copies", 200));
  using SetText = SwappedImport<decltype(SetWindowTextW)>;
  Texts masked;
  const SetText spy("SetWindowTextW", [&](HWND window, const wchar_t* text) {
    if (IsMasked(window)) masked.push_back(text);
    return SetText::Real(window, text);
  });
  RunDialog(L"main", [&](HWND window) {
    EXPECT_EQ(masked, (Texts{L"ann", L"4711", L"4711"}));
    const HWND confirmation = FindControl(window, L"Edit", 3);
    SendMessageW(confirmation, EM_SETPASSWORDCHAR, 0, 0);
    PumpMessages(window);
    EXPECT_TRUE(IsMasked(confirmation));
    EXPECT_FALSE(IsMasked(FindControl(window, L"Edit", 4)));
  });
}

TEST_P(EditElementsTest, AReadOnlyBoxHasABorderOnlyOnRequest) {
  AddMain(Box("EditBox", "user", 20, R"(, "readonly": true)") +
          Box("EditBox", "note", 60, R"(, "readonly": true, "readonly_withborder": true, "height": -1)"));
  RunDialog(L"main", [](HWND window) {
    for (const std::size_t index : {0, 1}) {
      const HWND edit = FindControl(window, L"Edit", index);
      EXPECT_EQ(GetWindowLongW(edit, GWL_STYLE) & (ES_READONLY | ES_MULTILINE), ES_READONLY);
      EXPECT_EQ(GetWindowLongW(edit, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, index ? WS_EX_CLIENTEDGE : 0);
    }
  });
}

TEST_P(EditElementsTest, ASpinBoxWritesEachStepAtOnce) {
  AddMain(Box("SpinBox", "copies", 20));
  RunDialog(L"main", [&](HWND window) {
    const HWND entry = FindControl(window, L"Edit");
    const auto expect = [&](const wchar_t* value) {
      EXPECT_EQ((Texts{TextOf(entry), HostValue(L"copies")}), (Texts{value, value}));
    };
    PressKey(window, VK_UP);
    expect(L"3");
    TypeText(entry, L"98");
    PressKey(window, VK_UP);
    PressKey(window, VK_UP);
    expect(L"99");
    TypeText(entry, L"0");
    PressKey(window, VK_TAB);
    expect(L"1");

    host.caps[L"copies"].maximum = 5;
    Reload();
    RetypeText(entry, L"7");
    expect(L"1");
  });
}

TEST_P(EditElementsTest, TheArrowsStayAtTheEndOfTheirEntry) {
  AddMain(Box("SpinBox", "margin", 20));
  RunDialog(L"main", [&](HWND window) {
    const HWND arrows = FindControl(window, UPDOWN_CLASSW);
    EXPECT_EQ(TextOf(FindControl(window, L"Edit")), L"-0.5");
    SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 14));
    SendMessageW(arrows, WM_LBUTTONUP, 0, MAKELPARAM(5, 14));
    EXPECT_EQ(TextOf(FindControl(window, L"Edit")), L"-0.6");
    EXPECT_EQ(HostValue(L"margin"), L"-6");

    const int left = PlaceOf(arrows, window)[0];
    dialog->Root()->RefreshText();
    dialog->Root()->MoveBy(10, 0);
    EXPECT_NEAR(PlaceOf(arrows, window)[0], left + 10, 2);
    EXPECT_EQ(PlaceOf(FindControl(window, L"Edit"), window)[0], LayoutPlace(30, 0, 0, 0)[0] + 10);
  });
}

template <EditBoxVariant kVariant>
struct VariantBuilder : EditBoxFeatureBuilder {
  VariantBuilder() : EditBoxFeatureBuilder(kVariant) {}
};

TEST_P(EditElementsTest, TheVariantsTakeTheirLimitsFromTheLayout) {
  host.caps.Load(
      R"({"last": "10", "pages": {"type": "string", "max": 40}, "unit": {"type": "string", "max": 9}})");
  AddMain(Box("Pages", "pages", 20, R"(, "min_item": "unknown", "max_item": "last")") +
          Box("Pages", "user", 60, R"(, "max_item": "job")") +
          Box("Email", "note", 100, R"(, "mask": true)") + Box("Device", "unit", 140, R"(, "max": 254)"));
  Repository().RegisterFactory(L"Gui::Pages::Feature",
                               MakeBuilder<VariantBuilder<EditBoxVariant::PageRange>>);
  Repository().RegisterFactory(L"Gui::Email::Feature", MakeBuilder<VariantBuilder<EditBoxVariant::Email>>);
  Repository().RegisterFactory(L"Gui::Device::Feature",
                               MakeBuilder<VariantBuilder<EditBoxVariant::DeviceAddress>>);
  RunDialog(L"main", [&](HWND window) {
    const std::vector<HWND> edits = FindControls(window, L"Edit");
    ASSERT_EQ(edits.size(), 3u) << "A limit that is no number gives no box";
    TypeText(edits[0], L"3-5, 0 ,12");
    TypeText(edits[1], L"a@");
    TypeText(edits[2], L"255");
    PressKey(window, VK_RETURN);
    EXPECT_EQ(dialog->Model()->GetValue(L"pages"), NormalizePageRanges(L"1,3-5,10", 1, 99));
    EXPECT_TRUE(IsMasked(edits[1]));
  });
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, L"warning_invalid_note\nwarning_invalid_unit\n");
}

}  // namespace
}  // namespace vasko
