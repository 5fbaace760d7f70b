// What the edit boxes make of keys and texts, and what they count as an error.
#include <functional>

#include "common/util/page_range.h"
#include "gui/components/checked_edit_boxes.h"
#include "gui/components/confirmation_edit_box_component.h"
#include "gui/components/static_component.h"
#include "gui/components/value_edit_box_component.h"
#include "model/coordinator.h"
#include "tests/gui/bare_screen.h"
#include "tests/support/swapped_import.h"

namespace vasko {
namespace {

using Texts = std::vector<std::wstring>;

// Notes the box's text at each report, unless that is the text of the report before.
struct Listener : Coordinator {
  Listener() : Coordinator(L"box", nullptr, nullptr) {}
  std::wstring GetClassName() const override { return L"Listener"; }
  void OnGuiChanged() override {
    if (heard.empty() || heard.back() != box->GetText()) heard.push_back(box->GetText());
  }

  const EditBoxComponent* box = nullptr;
  Texts heard;
};

class EditBoxTest : public testing::Test {
 protected:
  // Replaces the box of an earlier case.
  template <class Box, class... Arguments>
  std::shared_ptr<Box> Make(const Arguments&... arguments) {
    screen.root = GuiContainer::CreateFrameless(L"root", screen.window);
    const auto box = screen.Add(Box::Create(L"box", {0, 0, 200, 22}, screen.site, listener, arguments...));
    box->RefreshText();
    box->SetLengthLimits(0, 200);
    listener->box = box.get();
    listener->heard.clear();
    beeps = 0;
    return box;
  }

  static void Notify(GuiComponent& box, WORD code) {
    SendMessageW(GetParent(box.GetHwnd()), WM_COMMAND, MAKEWPARAM(box.GetControlId(), code), 0);
  }

  int beeps = 0;
  SwappedImport<decltype(MessageBeep)> beep{"MessageBeep", [this](UINT) { return ++beeps; }};
  const std::shared_ptr<Listener> listener = std::make_shared<Listener>();
  BareScreen screen;
};

TEST(CharacterFilter, FollowsItsClassAndExceptions) {
  const std::wstring offered = L"aZ09A-B \t\r\"\x7f\u00e9\uff11";
  const struct {
    const wchar_t* spec;
    std::wstring accepted;
  } cases[] = {{L"", offered},
               {L"Numeric", offered},
               {L"alphabet", L"aZAB"},
               {L"numeric;", L"09"},
               {L"printableascii", L"aZ09A-B \""},
               {L"validpjl", L"aZ09A-B \t\u00e9\uff11"},
               {L"alphanumeric;0x2D,^0x30", L"aZ9A-B"},
               {L"numeric;0x41;0x42", L"09A"},
               {L"numeric;0X100e9,^0X41,0x41,42,0xzz, 0x2D,0x20!,^", L"09 \u00e9"}};
  for (const auto& c : cases) {
    CharacterFilter filter;
    filter.Configure(c.spec);
    std::wstring text = offered;
    std::erase_if(text, [&](wchar_t character) { return !filter.Accepts(character); });
    EXPECT_EQ(text, c.accepted) << c.spec;
  }
}

TEST_F(EditBoxTest, RefusedKeysBeepAndLeaveTheCaretInPlace) {
  const auto box = Make<EditBoxComponent>();
  box->SetInputClass(L"numeric");
  box->SetText(L"89");
  SendMessageW(box->GetHwnd(), EM_SETSEL, 1, 1);
  TypeText(box->GetHwnd(), L"a1b2");
  EXPECT_EQ(listener->heard, (Texts{L"89", L"819", L"8129"}));
  EXPECT_EQ(beeps, 2);
}

TEST_F(EditBoxTest, TheMaximumCountsBytesWhileTyping) {
  const SwappedImport<decltype(GetUserDefaultUILanguage)> language(
      "GetUserDefaultUILanguage", [] { return MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT); });
  const auto box = Make<EditBoxComponent>();
  box->SetLengthLimits(0, 6);
  TypeText(box->GetHwnd(), L"z");
  SendMessageW(box->GetHwnd(), EM_SETSEL, 0, 0);
  TypeText(box->GetHwnd(), L"\u3042\u3044\u3046a");
  EXPECT_EQ(box->GetText(), L"\u3042\u3044az");
  EXPECT_EQ(beeps, 1);
}

TEST_F(EditBoxTest, APasteKeepsWhatStoodAroundItAndAsMuchOfItselfAsFits) {
  const SwappedImport<decltype(GetUserDefaultUILanguage)> language(
      "GetUserDefaultUILanguage", [] { return MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT); });
  const auto box = Make<EditBoxComponent>();
  box->SetLengthLimits(0, 7);
  TypeText(box->GetHwnd(), L"abXY");
  SendMessageW(box->GetHwnd(), EM_SETSEL, 2, 2);
  SendMessageW(box->GetHwnd(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"\u3042\u3044\u3046"));
  EXPECT_EQ(box->GetText(), L"ab\u3042XY");
  DWORD caret = 0;
  SendMessageW(box->GetHwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
  EXPECT_EQ(caret, 3u);
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(listener->heard.back(), L"ab\u3042XY");
}

TEST_F(EditBoxTest, ATextFromTheProgramIsReportedOnlyWhenItWasCut) {
  const auto box = Make<EditBoxComponent>();
  box->SetInputClass(L"numeric");
  box->SetText(L"12");
  box->SetText(L"3x4");
  EXPECT_EQ(box->GetText(), L"34");
  EXPECT_EQ(listener->heard, Texts{L"34"});
}

TEST_F(EditBoxTest, LengthsCountOnlyWithinReachAndForbiddenValuesAlways) {
  const auto box = Make<EditBoxComponent>();
  box->SetLengthLimits(2, 4);
  EXPECT_EQ(box->HasError(), InputError::Invalid);
  box->SetRequired(false);
  EXPECT_EQ(box->HasError(), InputError::None);
  box->SetText(L"a");
  EXPECT_EQ(box->HasError(), InputError::Invalid);
  box->SetText(L"abcd");
  EXPECT_EQ(box->HasError(), InputError::None);
  box->SetLengthLimits(2, 3);
  EXPECT_EQ(box->HasError(), InputError::Invalid);
  box->SetDisabled(false);
  EXPECT_EQ(box->HasError(), InputError::None);
  box->AddForbiddenValue(L"abcd");
  EXPECT_EQ(box->HasError(), InputError::Invalid);
}

// Each of `valid` and `invalid` in turn, and the last invalid one again in each state.
void ExpectVerdicts(EditBoxComponent& box, const Texts& valid, const Texts& invalid) {
  for (const Texts* texts : {&valid, &invalid}) {
    for (const std::wstring& text : *texts) {
      box.SetText(text);
      EXPECT_EQ(box.HasError(), texts == &valid ? InputError::None : InputError::Invalid) << text;
    }
  }
  box.SetDisabled(false);
  EXPECT_EQ(box.HasError(), InputError::None);
  box.SetHidden();
  EXPECT_EQ(box.HasError(), InputError::Invalid);
  box.Conceal();
  EXPECT_EQ(box.HasError(), InputError::None);
}

TEST_F(EditBoxTest, NoBoxOnAHiddenSubScreenHoldsUpItsScreen) {
  screen.kind = ScreenIF::kSubScreenKind;
  const std::function<std::shared_ptr<EditBoxComponent>()> makers[] = {
      [&] { return Make<EditBoxComponent>(); }, [&] { return Make<EmailEditBoxComponent>(false); },
      [&] { return Make<DeviceaddressEditBoxComponent>(1u, 254u); }};
  for (const auto& make : makers) {
    const auto box = make();
    box->SetLengthLimits(2, 4);
    ShowWindow(screen.window, SW_SHOWNA);
    EXPECT_EQ(box->HasError(), InputError::Invalid) << box->GetClassName();
    ShowWindow(screen.window, SW_HIDE);
    EXPECT_EQ(box->HasError(), InputError::None) << box->GetClassName();
  }
}

TEST_F(EditBoxTest, EmailAddresses) {
  const auto box = Make<EmailEditBoxComponent>(false);
  box->AddForbiddenValue(L"root@a");
  ExpectVerdicts(*box, {L"a.b-c+{d}@e.f", L"a.b", L"a@[10.0.0.1]", L"a@[b@c]", std::wstring(128, L'a')},
                 {L"a..b@c", L".a@b", L"a@b.", L"a@", L"@a", L"[a]@b", L"a@b@c", L"a,b", L"a@[1,2]", L"a b",
                  L"root@a", std::wstring(129, L'a'), L""});
}

TEST_F(EditBoxTest, DeviceAddresses) {
  const auto box = Make<DeviceaddressEditBoxComponent>(1u, 254u);
  box->AddForbiddenValue(L"7");
  ExpectVerdicts(*box, {L"1", L"254", L"008"}, {L"0", L"255", L"7", L"5x", L"-1", L"4294967301", L""});
}

TEST_F(EditBoxTest, PageRangesAreNormalisedOnlyWhenAskedTo) {
  const auto box = Make<RangeEditBoxComponent>(1u, 10u);
  box->SetText(L"12,2");
  box->SetNormalize(false);
  Notify(*box, EN_KILLFOCUS);
  EXPECT_EQ(box->GetText(), L"12,2");
  box->SetNormalize(true);
  Notify(*box, EN_KILLFOCUS);
  EXPECT_EQ(listener->heard, Texts{NormalizePageRanges(L"2,10", 1, 10)});
}

TEST_F(EditBoxTest, ANumberIsReportedOnceItIsCompleteAndInRange) {
  const struct {
    int min, max, decimals;
    const wchar_t *keys, *shown;
    Texts heard;
    int beeps;
    const wchar_t* on_leaving;
  } cases[] = {{0, 100, 0, L"-150", L"100", {L"0", L"1", L"15", L"100"}, 1, L"100"},
               {0, 100, 0, L"007", L"7", {L"0", L"7"}, 2, L"7"},
               {0, 100, 0, L"1.\uff12", L"1", {L"1"}, 2, L"1"},
               {0, 100, 0, L"7\b4", L"4", {L"7", L"0", L"4"}, 0, L"4"},
               {10, 100, 0, L"5", L"5", {}, 0, L"10"},
               {50, 99, 0, L"12", L"50", {L"50"}, 0, L"50"},
               {-50, 50, 0, L"-0", L"-0", {}, 0, L"0"},
               {-50, 50, 0, L"-70", L"-50", {L"-7", L"-50"}, 0, L"-50"},
               {-50, -10, 0, L"-5", L"-5", {}, 0, L"-10"},
               {-50, -10, 1, L"0-2.5", L"-2.5", {L"-2.5"}, 1, L"-2.5"},
               {0, 10000, 2, L"1.5", L"1.5", {}, 0, L"1.50"},
               {0, 10000, 2, L"1..509", L"1.50", {L"1.50"}, 2, L"1.50"},
               {0, 10000, 2, L".25", L".25", {}, 0, L"0.25"},
               {0, 100000000, 2, L"999999999", L"999999999", {}, 0, L"1000000.00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.keys)));
    const auto box = Make<ValueEditBoxComponent>();
    box->SetRange(c.min, c.max, c.decimals);
    TypeText(box->GetHwnd(), c.keys);
    EXPECT_EQ(box->GetText(), c.shown);
    EXPECT_EQ(listener->heard, c.heard);
    EXPECT_EQ(beeps, c.beeps);

    listener->heard.clear();
    SetFocus(screen.window);
    EXPECT_EQ(listener->heard, Texts{c.on_leaving});
  }
}

TEST_F(EditBoxTest, TheRangeSetsTheLengthOfANumber) {
  const struct {
    int min, max, decimals;
    unsigned shortest, longest;
  } cases[] = {{1, 999, 0, 1, 3}, {-50, 50, 0, 1, 3}, {0, 10000, 2, 4, 6}, {-500, -1, 2, 5, 5}};
  const auto box = Make<ValueEditBoxComponent>();
  for (const auto& c : cases) {
    box->SetRange(c.min, c.max, c.decimals);
    EXPECT_EQ(std::pair(box->GetMinLength(), box->GetMaxLength()), std::pair(c.shortest, c.longest)) << c.min;
  }
}

TEST_F(EditBoxTest, ASilentNumberCommitsWithoutAReport) {
  const auto box = Make<ValueEditBoxComponent>();
  box->SetRange(10, 100, 0);
  box->SetSilent(true);
  box->SetText(L"5");
  Notify(*box, EN_UPDATE);
  EXPECT_EQ(box->HasError(), InputError::Invalid);
  box->RefreshView();
  EXPECT_EQ(box->GetText(), L"10");
  EXPECT_EQ(box->HasError(), InputError::None);
  EXPECT_EQ(listener->heard, Texts{});
}

TEST_F(EditBoxTest, ATextFromTheProgramKeepsTheCaretAndOnlyAManyLinedBoxBeepsWhenFull) {
  const auto box = Make<EditBoxComponent>();
  box->SetText(L"abcd");
  SendMessageW(box->GetHwnd(), EM_SETSEL, 2, 2);
  box->SetText(L"abcd");
  box->SetText(L"wxyz");
  DWORD caret = 0;
  SendMessageW(box->GetHwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
  EXPECT_EQ(caret, 2u);
  EXPECT_EQ(listener->heard, Texts{});

  Notify(*box, EN_MAXTEXT);
  EXPECT_EQ(beeps, 0);
  screen.root = GuiContainer::CreateFrameless(L"root", screen.window);
  const auto lines = screen.Add(EditBoxComponent::Create(
      L"lines", {0, 0, 200, 60, EditBoxComponent::kMultilineStyle}, screen.site, listener));
  lines->RefreshText();
  Notify(*lines, EN_MAXTEXT);
  EXPECT_EQ(beeps, 1);
}

class ConfirmationTest : public EditBoxTest {
 protected:
  ConfirmationTest() {
    pair = screen.Add(ConfirmationEditBoxComponent::Create(L"pin", {0, 0, 100, 22}, {0, 40, 120, 22},
                                                           screen.site, listener, true));
    label = screen.Add(
        StaticComponent::Create(L"pin_label", {0, 30, 60, 10}, screen.site, StaticKind::Text, L"Again:"));
    pair->SetConfirmationLabel(label);
    pair->RefreshText();
    listener->box = pair.get();
    pair->SetLengthLimits(2, 4);
    for (const HWND field : FindControls(screen.window, L"Edit")) {
      fields.insert(field == pair->GetHwnd() ? fields.begin() : fields.end(), field);
    }
  }

  std::shared_ptr<ConfirmationEditBoxComponent> pair;
  std::shared_ptr<GuiComponent> label;
  std::vector<HWND> fields;
};

TEST_F(ConfirmationTest, BothFieldsAreOneComponentToTheScreen) {
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(pair->GetNameOfWindow(fields[1]), L"pin_confirmation");
  EXPECT_EQ(pair->GetRect(), (RECT{0, 0, 120, 62}));
  EXPECT_EQ(GetWindow(label->GetHwnd(), GW_HWNDNEXT), fields[1]);
  EXPECT_EQ(GetWindow(fields[0], GW_HWNDNEXT), label->GetHwnd());
  for (const HWND field : fields) {
    EXPECT_TRUE(GetWindowLongW(field, GWL_STYLE) & ES_PASSWORD);
    EXPECT_EQ(SendMessageW(field, EM_GETPASSWORDCHAR, 0, 0), L'*');
  }
  const auto enabled = [&] { return std::pair(IsWindowEnabled(fields[0]), IsWindowEnabled(fields[1])); };
  pair->SetDisabled(false);
  EXPECT_EQ(enabled(), std::pair(FALSE, FALSE));
  pair->SetEnabled();
  EXPECT_EQ(enabled(), std::pair(TRUE, TRUE));
  pair->SetInputClass(L"numeric");
  TypeText(fields[1], L"a1");
  EXPECT_EQ(TextOf(fields[1]), L"1");
}

TEST_F(ConfirmationTest, ADifferentRepetitionIsEmptiedAndAShortPairSendsTheUserToTheEntry) {
  TypeText(fields[0], L"abc");
  TypeText(fields[1], L"abd");
  EXPECT_EQ(pair->HasError(), InputError::Different);
  EXPECT_EQ(TextOf(fields[1]), L"");
  EXPECT_EQ(pair->HasError(), InputError::Different);

  TypeText(fields[1], L"abc");
  EXPECT_EQ(pair->HasError(), InputError::None);
  pair->TakeFocus();
  EXPECT_EQ(GetFocus(), fields[1]);

  RetypeText(fields[0], L"a");
  RetypeText(fields[1], L"a");
  EXPECT_EQ(pair->HasError(), InputError::Invalid);
  pair->TakeFocus();
  EXPECT_EQ(GetFocus(), fields[0]);

  pair->ResetInput();
  EXPECT_EQ(TextOf(fields[0]) + L'|' + TextOf(fields[1]), L"a|");
}

}  // namespace
}  // namespace vasko
