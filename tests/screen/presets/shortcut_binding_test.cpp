// Presets on a live model and in a real dialog.
#include "tests/screen/presets/preset_fixture.h"

namespace vasko::Shortcut {
namespace {

class PresetBindingTest : public PresetTest {
 protected:
  PresetBindingTest() {
    // There is no wording for "plain" or "default_comment", so the tests can see that an id
    // without wording is shown as it is.
    host.wordings.Load(R"({"shortcut/default_name": "Standard", "shortcut/untitled_name": "Unnamed",
                           "shortcut/usersetting_name": "Custom", "shortcut/duplex": "Both sides",
                           "warning_shortcut_overwrite": "Overwrite?"})");
    AddDialog("deviceproperties", "", R"("transition_checked_items": ["shortcutname"])");
  }

  void SetUp() override {
    // The shared preset stands between the two factory ones, so a list that merely joins the
    // storages would come out in the wrong order.
    PutShared(kSettingsDocument, R"({"order": ["f1", "s", "f2"], "shared_shortcuts": ["s"]})");
    PutShared(L"s", R"({"name": "Office", "size": 7})");
    PutFile(kSettingsDocument, R"({"order": ["p"], "personal_shortcuts": ["p"]})");
    // Each setting ends differently: "book" is locked and refused, copies takes 5, "staple" has no
    // feature, and "tray" is not captured. The preset also has both a name and an id, and a key
    // with a dot.
    PutFile(L"p", R"({"name": "Mine", "name_id": "duplex", "a.b": "dotted",
                      "settings": {"sides": "book", "copies": "5", "staple": "on", "tray": "lower"}})");
  }

  // The features are added to those of the fixture before the binding is made, because Init reads
  // them. The default "{}" adds nothing.
  std::shared_ptr<ShortcutBinding> Bind(const std::string& features = "{}") {
    host.caps.Load(features);
    const auto binding = NewBinding();
    EXPECT_TRUE(binding->Init());
    return binding;
  }

  // The steps run while the modal dialog is open. The dialog is kept in the fixture's member, so
  // the steps can call it.
  void RunWith(const std::shared_ptr<ShortcutBinding>& binding, const DialogSteps& steps) {
    ScreenParams params = JobParams();
    params.shortcut_binding = binding;
    dialog = std::make_shared<TestDialog>(L"deviceproperties", params, nullptr);
    WithModalDialog([&] { dialog->DoModal(); }, steps);
  }

  // Reads what the binding has published in the temporary document, the place that it shares with
  // the dialog.
  std::wstring CurrentText() {
    return JsonGetString(Storage().TemporaryDocument(), L".shortcut_current_name");
  }
  Names Prohibited() {
    return JsonGetStringArray(Storage().TemporaryDocument(), L".shortcut_prohibited_names");
  }
};

TEST_F(PresetBindingTest, ApplyingSetsAllCapturedFeaturesAndReportsWhatDidNotTake) {
  const auto selection = Bind()->GetSelection();
  // Of the four settings copies alone takes. Sides and staple are reported, while tray is left at
  // "upper" without a report because it is not captured.
  EXPECT_EQ(selection->FindItem(L"p")->Apply(), (Names{L"sides", L"staple"}));
  EXPECT_EQ(HostValue(L"sides") + HostValue(L"copies") + HostValue(L"tray"), L"one5upper");
  // This preset holds only sides, yet copies goes back from 5 to 1: captured features that a
  // preset does not name get their baseline value.
  EXPECT_EQ(selection->FindItem(L"f1")->Apply(), Names{});
  EXPECT_EQ(HostValue(L"sides") + HostValue(L"copies"), L"two1");
  // The untitled preset changes nothing, so sides is still "two" until the default preset sets it
  // to "one".
  selection->FindItem(L"untitled")->Apply();
  EXPECT_EQ(HostValue(L"sides"), L"two");
  selection->FindItem(L"default")->Apply();
  EXPECT_EQ(HostValue(L"sides"), L"one");

  // With this feature on, "staple" is no longer reported, and only the refused sides is left.
  EXPECT_EQ(Bind(R"({"exportallsettingofshortcut": "on"})")->GetSelection()->FindItem(L"p")->Apply(),
            Names{L"sides"});
}

TEST_F(PresetBindingTest, TheStateTellsWhatTheUserChanged) {
  const auto model = NewModel();
  const auto state = State::Create(model, Factory(), false);
  // The host refuses "book", yet the screen does not count as modified afterwards: what is
  // expected is what took, not what was asked for. The change of tray does not count either, as it
  // is not captured.
  state->Apply({{L"sides", L"book"}, {L"copies", L"2"}});
  model->SetFeatureValue(L"tray", L"lower", false);
  EXPECT_FALSE(state->IsModified());
  model->SetFeatureValue(L"sides", L"two", false);
  EXPECT_TRUE(state->IsModified());
  // Compared with the baseline and not with the applied values, so copies is listed too although
  // the user did not touch it after Apply.
  EXPECT_EQ(state->CaptureChanged(), (FeatureValues{{L"copies", L"2"}, {L"sides", L"two"}}));
  state->RestoreDefaults();
  // Restoring the defaults has to renew the expected values as well. Otherwise going back to "one"
  // would itself look like a change.
  EXPECT_FALSE(state->IsModified());
}

TEST_F(PresetBindingTest, TheSelectionIsUntitledUnlessTheScreenMatchesTheCurrentPreset) {
  // Without a current name the default preset is selected if the screen shows the defaults. f1
  // needs sides at "two". A name that no preset has gives "untitled" even when the screen shows
  // the defaults.
  const struct {
    const wchar_t *current, *sides, *selected;
  } cases[] = {{L"", L"one", L"default"},      {L"", L"two", L"untitled"},
               {L"f1", L"two", L"f1"},         {L"f1", L"one", L"untitled"},
               {L"gone", L"one", L"untitled"}, {L"untitled", L"one", L"untitled"}};
  host.caps.Load(R"({"shortcut_current": ""})");
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    host.caps[L"shortcut_current"].value = c.current;
    host.caps[L"sides"].value = c.sides;
    const auto selection = Bind()->GetSelection();
    EXPECT_EQ(selection->GetName(), c.selected);
    Names listed = {L"default", L"f1", L"s", L"f2", L"p"};
    // The untitled preset is listed only while it is selected, and then comes last.
    if (c.selected == std::wstring(L"untitled")) listed.push_back(c.selected);
    EXPECT_EQ(selection->GetNames(), listed);
  }
}

// The name alone cannot tell: a screen that matches nothing is "untitled" either way.
TEST_F(PresetBindingTest, AnUntitledSelectionExpectsWhatTheScreenShowsNow) {
  host.caps[L"sides"].value = L"two";
  host.caps[L"copies"].value = L"3";
  const auto model = NewModel();
  const auto factory = Factory(), shared = Shared(), personal = Personal();
  const auto context = Context::Create(auth, model, factory, shared, personal, false);
  const auto stored = StoredPresets::Create(factory, shared, personal, context, model, L"deviceproperties");
  const auto selection = Selection::Create(L"untitled", stored, context);
  EXPECT_EQ(selection->GetName(), L"untitled");
  // Sides at "two" and copies at 3 match no preset but count as unmodified, because they were on
  // the screen when the selection was made. Going back to the default "one" is then a change.
  EXPECT_FALSE(context->state->IsModified());
  model->SetFeatureValue(L"sides", L"one", false);
  EXPECT_TRUE(context->state->IsModified());
}

TEST_F(PresetBindingTest, PublishesDisplayNames) {
  const auto binding = Bind();
  EXPECT_EQ(CurrentText(), L"Unnamed");
  // Init alone has published both. Reserved are the names of the built-in presets and of the
  // personal ones. The shared "Office" is not among them.
  EXPECT_EQ(Prohibited(), (Names{L"Standard", L"Unnamed", L"Mine"}));
  // In turn: an id with wording, an id without wording that is shown as it is, a name that wins
  // over the id beside it, and an unknown preset that clears the text.
  for (const auto& [name, text] :
       {std::pair{L"f1", L"Both sides"}, {L"f2", L"plain"}, {L"p", L"Mine"}, {L"gone", L""}}) {
    binding->PublishCurrentName(name);
    EXPECT_EQ(CurrentText(), text);
  }
  EXPECT_EQ(binding->DisplayText(binding->GetSelection()->FindItem(L"default"), L"comment"),
            L"default_comment");
  // The dot belongs to the key and must not be taken for a path into a nested object.
  EXPECT_EQ(binding->DisplayText(binding->GetSelection()->FindItem(L"p"), L"a.b"), L"dotted");

  // The personal presets now come from the registry. p is listed there but has no value, and the
  // file of the same name must not stand in for it, so only "Roaming" is reserved.
  PutValue(kSettingsDocument, R"({"order": ["p", "r"], "personal_shortcuts": ["p", "r"]})");
  PutValue(L"r", R"({"name": "Roaming"})");
  Bind(R"({"unregisteredpreset_hidden": "on", "usersetting_repository": "currentuser"})");
  EXPECT_EQ(CurrentText(), L"Custom");
  EXPECT_EQ(Prohibited(), (Names{L"Standard", L"Custom", L"Roaming"}));
}

TEST_F(PresetBindingTest, KnowsWhichNamesAreTaken) {
  // A clash counts only within the same kind, and a personal one only if overwriting is off or
  // force is set. Shared names stay taken even with overwriting on, and the names of the built-in
  // presets are taken for a personal one. The default preset may keep its own name.
  const struct {
    const wchar_t* name;
    Kind kind;
    bool force;
    const wchar_t* overwrite;
    bool taken;
  } cases[] = {{L"Mine", ePERSONAL, false, L"off", true},   {L"Mine", ePERSONAL, false, L"on", false},
               {L"Mine", ePERSONAL, true, L"on", true},     {L"Office", ePERSONAL, false, L"off", false},
               {L"Office", eSHARED, false, L"on", true},    {L"Standard", ePERSONAL, false, L"on", true},
               {L"Unnamed", ePERSONAL, false, L"on", true}, {L"Standard", eDEFAULT, false, L"off", false}};
  const auto binding = Bind(R"({"shortcut_overwrite": ""})");
  for (const auto& c : cases) {
    // Changed after Init, so the answer has to follow the host's value at the time of the call.
    host.caps[L"shortcut_overwrite"].value = c.overwrite;
    EXPECT_EQ(binding->IsNameTaken(c.name, c.kind, c.force), c.taken) << &c - cases;
  }
}

// The user may print, but not administer the printer.
class RestrictedUser {
  using Import = SwappedImport<decltype(OpenPrinterW)>;

  // Refuses only a request for exactly PRINTER_ALL_ACCESS and passes on the rest, also one without
  // defaults. It lasts as long as the object, so a test limits it with a block.
  const Import import_{"OpenPrinterW", [](wchar_t* name, HANDLE* handle, PRINTER_DEFAULTSW* defaults) {
                         return !(defaults && defaults->DesiredAccess == PRINTER_ALL_ACCESS) &&
                                Import::Real(name, handle, defaults);
                       }};
};

// Folding the user's order has to create the personal settings when there are none.
TEST_F(PresetBindingTest, AUserCreatesDocumentsOnlyWhileRegisteringIsNotProhibited) {
  const RestrictedUser user;
  // Registering is allowed when the feature is missing or "off". An empty value prohibits it just
  // as "on" does.
  for (const auto& [features, created] : {std::pair{"{}", true},
                                          {R"({"shortcut_prohibitusersregistering": "on"})", false},
                                          {R"({"shortcut_prohibitusersregistering": "off"})", true},
                                          {R"({"shortcut_prohibitusersregistering": ""})", false}}) {
    // The document must be gone before each round, or one that was created earlier would hide a
    // refusal.
    DeleteFileW(FileOf(kSettingsDocument).c_str());
    PutFile(L"shortcut_settings_displayorder_peruser", R"({"order": ["p"]})");
    Bind(features);
    EXPECT_EQ(FileText(kSettingsDocument) != "none", created) << features;
  }
}

TEST_F(PresetBindingTest, OnlyAnAdministratorsDialogRemovesADamagedSharedPreset) {
  PutShared(L"s", "rubbish");
  {
    // The same damaged preset is loaded twice. Only the second time, after the block has ended and
    // the printer can be opened with full access, is its deletion requested.
    const RestrictedUser user;
    Bind();
    EXPECT_EQ(deleted_printer_data, Names{});
  }
  Bind();
  EXPECT_EQ(deleted_printer_data, Names{L"shared_shortcut::s"});
}

TEST_F(PresetBindingTest, NeedsFactorySettingsThatNameFeatures) {
  // Without factory settings Init returns false, and the binding must still answer calls: no name
  // is taken then, not even with force.
  const TestStorage empty;
  ShortcutBinding binding(&host.databases, NewModel(), empty.Get(), driver_info, L"deviceproperties");
  EXPECT_FALSE(binding.Init());
  EXPECT_TRUE(binding.WasWritable());
  EXPECT_FALSE(binding.IsNameTaken(L"Standard", ePERSONAL, true));

  PutInstalled(kSettingsDocument, R"({"features": []})");
  // Settings that exist but name no features make Init throw instead of returning false.
  // Publishing after that must leave the temporary document untouched.
  EXPECT_THROW(binding.Init(), std::bad_alloc);
  binding.PublishCurrentName(L"default");
  binding.PublishProhibitedNames();
  EXPECT_TRUE(empty->TemporaryDocument().isNull());
}

TEST_F(PresetBindingTest, ADialogRestoresDefaultsOnlyWithTheBindingOfDeviceProperties) {
  host.caps[L"sides"].value = L"two";
  host.caps[L"tray"].value = L"lower";
  // The host keeps its values between the rounds, so the row that changes them has to come last.
  // Even there tray stays "lower", because restoring covers only captured features. No name is
  // published in the first two rounds.
  for (const auto& [binding, values] : {std::pair{std::shared_ptr<ShortcutBinding>(), L"two lower "},
                                        {NewBinding(L"documentproperties"), L"two lower "},
                                        {NewBinding(), L"one lower Unnamed"}}) {
    RunWith(binding, [&](HWND) {
      dialog->RestoreDefaults();
      EXPECT_EQ(HostValue(L"sides") + L' ' + HostValue(L"tray") + L' ' + CurrentText(), values);
    });
  }
}

TEST_F(PresetBindingTest, ADialogOffersToOverwriteUnlessTheNewNameIsEmptyOrReserved) {
  host.caps.Load(
      R"({"shortcut_overwrite": "on", "shortcutname": {"type": "string", "min": 1, "required": true}})");
  // The answer is yes throughout, so a refusal below cannot come from the question about
  // overwriting.
  boxes.answer = IDYES;
  // "Mine" exists and may be replaced once the user agrees. "Standard" belongs to a built-in
  // preset, and the empty name breaks the feature's minimum length of 1.
  for (const auto& [name, accepted] : {std::pair{L"Mine", true}, {L"Standard", false}, {L"", false}}) {
    RunWith(NewBinding(), [&](HWND) {
      JsonSetString(Storage().TemporaryDocument(), L".shortcut_new_name", name);
      EXPECT_EQ(dialog->OnOk(), accepted) << name;
      // Looks at the latest box only. A refused name must bring up a box too, but with another
      // text than the question.
      EXPECT_EQ(boxes.shown.back().text == L"Overwrite?", accepted) << name;
    });
  }
}

}  // namespace
}  // namespace vasko::Shortcut
