// What makes a document a preset, what the built-in presets stand for, and the baseline they share.
#include "tests/screen/presets/preset_fixture.h"

namespace vasko::Shortcut {
namespace {

using PresetItemTest = PresetTest;

TEST_F(PresetItemTest, ADocumentIsAPresetWhenItHasMoreThanSettings) {
  // Settings alone or an empty object do not load, but any other key is enough, even "size" with a
  // number. A setting that is no string, like "n": 2, is kept with an empty value.
  const struct {
    const char* text;  // null: no document
    bool loads;
    FeatureValues settings;
  } cases[] = {{R"({"settings": {"a": "1"}})", false, {}},
               {R"({"name": "x", "settings": {"a": "1"}})", true, {{L"a", L"1"}}},
               {R"({"size": 7})", true, {}},
               {R"({"name_id": "x", "settings": {"a.b": "1", "n": 2}})", true, {{L"a.b", L"1"}, {L"n", L""}}},
               {"{}", false, {}},
               {"[1]", false, {}},
               {nullptr, false, {}}};
  const auto state = State::Create(NewModel(), Factory(), false);
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    // A fresh name and a new storage for each row keep one row's document out of the next. With
    // null text no file is written, which tests the missing document.
    const std::wstring name = UniqueName(L"p");
    if (c.text) PutFile(name, c.text);
    const auto personal = Personal();
    if (!c.loads) {
      // A missing document and one that is no preset fail alike, with bad_alloc.
      EXPECT_THROW(StoredEntry::Create(name, personal, state), std::bad_alloc);
      continue;
    }
    const auto entry = StoredEntry::Create(name, personal, state);
    EXPECT_EQ(entry->GetSettings(), c.settings);
    EXPECT_EQ(entry->GetType(), ePERSONAL);
    // Three checks in one: a number, an object and an absent key must all give an empty text, so
    // the joined string is empty.
    EXPECT_EQ(entry->GetText(L"size") + entry->GetText(L"settings") + entry->GetText(L"missing"), L"");
  }
  PutFile(L"named", R"({"name": "Mine", "comment": "For letters"})");
  EXPECT_EQ(StoredEntry::Create(L"named", Personal(), state)->GetText(L"comment"), L"For letters");
}

TEST_F(PresetItemTest, RefusesMissingParts) {
  const auto state = State::Create(NewModel(), Factory(), false);
  // Compares the whole message, so it also pins down which argument is checked first when several
  // are null.
  const auto expect_refusal = [](const auto& make, const std::string& text) {
    try {
      make();
      ADD_FAILURE() << text;
    } catch (const std::invalid_argument& refusal) {
      EXPECT_EQ(refusal.what(), text);
    }
  };
  expect_refusal([] { StoredEntry::Create(L"p", nullptr, nullptr); }, "storage is NULL");
  expect_refusal([&] { StoredEntry::Create(L"p", Personal(), nullptr); }, "state is NULL");
  expect_refusal([] { Entry::MakeDefault(nullptr); }, "state is NULL");
  expect_refusal([&] { State::Create(nullptr, Factory(), false); }, "model is NULL");
  expect_refusal([&] { Context::Create(auth, NewModel(), Factory(), nullptr, Personal(), false); },
                 "shared is NULL");
  expect_refusal([&] { Selection::Create(L"", nullptr, nullptr); }, "stored is NULL");
  // The built-in kinds have no stored place, and asking for their rights throws instead of
  // returning a default.
  for (const Kind kind : {eDEFAULT, eUNTITLED}) EXPECT_THROW(auth->get(kind), std::invalid_argument);
}

TEST_F(PresetItemTest, TheBuiltInPresetsStandForTheDefaultsAndForNothing) {
  // Set before the model is made, so the state starts with copies at 3 while the baseline still
  // says 1, the feature's default.
  host.caps[L"copies"].value = L"3";
  const auto model = NewModel();
  const auto state = State::Create(model, Factory(), false);
  // "staple" has no feature, and "tray" is not captured.
  const FeatureValues baseline = {{L"copies", L"1"}, {L"sides", L"one"}};
  EXPECT_EQ(state->GetBaseline(), baseline);
  // Only differences from the baseline are captured: copies is 3 against 1, while sides equals its
  // default and is left out.
  EXPECT_EQ(state->CaptureChanged(), (FeatureValues{{L"copies", L"3"}}));

  const auto standard = Entry::MakeDefault(state);
  EXPECT_EQ(standard->GetSettings(), baseline);
  // The default preset has no "name" of its own, only ids, so the joined text begins with a space.
  EXPECT_EQ(standard->GetText(L"name") + L' ' + standard->GetText(L"name_id") + L' ' +
                standard->GetText(L"comment_id"),
            L" default_name default_comment");
  const auto untitled = Entry::MakeUntitled();
  EXPECT_EQ(untitled->GetType(), eUNTITLED);
  EXPECT_EQ(untitled->GetSettings(), FeatureValues{});
  // Apply returns the names of the features that did not take their value. Here the list is empty
  // because nothing was set, and copies stays at 3.
  EXPECT_EQ(untitled->Apply(), Names{});
  EXPECT_EQ(HostValue(L"copies"), L"3");

  // Applying the baseline puts copies back from 3 to 1, after which nothing differs from the
  // defaults.
  EXPECT_EQ(standard->Apply(), Names{});
  EXPECT_EQ(HostValue(L"copies"), L"1");
  EXPECT_TRUE(state->CaptureChanged().empty());
  // What a preset holds beyond the captured features is no part of what the screen should show.
  state->SetExpected({{L"tray", L"lower"}, {L"staple", L"on"}});
  EXPECT_FALSE(state->IsModified());
}

}  // namespace
}  // namespace vasko::Shortcut
