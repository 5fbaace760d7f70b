// Which presets a screen lists and in what order, and what loading them does to the stored documents.
#include "common/system/file_util.h"
#include "common/util/unique_handle.h"
#include "tests/screen/presets/preset_fixture.h"

namespace vasko::Shortcut {
namespace {

// Holds the order of one user apart from the personal settings. Loading either updates this
// document, leaves it alone, or folds it into the personal settings and deletes it.
constexpr wchar_t kUserOrder[] = L"shortcut_settings_displayorder_peruser";

class PresetManagerTest : public PresetTest {
 protected:
  void SetUp() override {
    // The shared presets exist from the start, but no shared settings list them until a test calls
    // PutSharedLists.
    for (const wchar_t* name : {L"s1", L"s2"}) PutShared(name, R"({"name": "Shared"})");
    for (const wchar_t* name : {L"p1", L"p2", L"p3"}) PutFile(name, R"({"name": "Personal"})");
    PutFile(kSettingsDocument, kPersonalLists);
  }

  // The order names s2 twice, a factory preset, and "lost", which has no document. It leaves out
  // f1, which therefore must not show.
  void PutSharedLists() {
    PutShared(kSettingsDocument,
              R"({"order": ["s2", "f2", "lost", "s1", "s2"], "shared_shortcuts": ["s1", "s2"]})");
  }

  // Each call builds new storages, so it sees what is stored now and not what an earlier load has
  // read. It uses the fixture's auth as it is, so a test must replace that first.
  std::shared_ptr<StoredPresets> Load(const std::wstring& screen = L"deviceproperties",
                                      const std::string& prohibit_reordering = "on") {
    host.caps.Load(R"({"shortcut_prohibitdisplayorderchanging": ")" + prohibit_reordering + "\"}");
    const auto factory = Factory(), shared = Shared(), personal = Personal();
    const auto model = NewModel();
    const auto context = Context::Create(auth, model, factory, shared, personal, false);
    return StoredPresets::Create(factory, shared, personal, context, model, screen);
  }

  // The "name" of each personal preset as the stored documents have it now, in their order.
  Names StoredPersonalTexts() {
    // Reads through a new storage to check the documents themselves rather than the loaded
    // presets. A name that is in the order but not in the list of personal presets becomes
    // "unlisted", which makes a comparison fail.
    const auto personal = Personal();
    Names texts;
    for (const auto& name : personal->ReadStringList(kSettingsDocument, kOrderPath)) {
      texts.push_back(Contains(personal->ReadKindList(), name) ? personal->GetString(name, L"name")
                                                               : L"unlisted");
    }
    return texts;
  }

  // A personal preset may not share its name with the built-in "default" or the factory "f1", so
  // loading has to rename two of these three and keep their order.
  void PutClashingPresets() {
    PutFile(kSettingsDocument,
            R"({"order": ["f1", "p1", "default"], "personal_shortcuts": ["default", "f1", "p1"]})");
    PutFile(L"default", R"({"name": "My default"})");
    PutFile(L"f1", R"({"name": "My f1"})");
  }

  // p3 is listed but has no place in the order, which tells apart the loads that add such presets
  // at the end from those that drop them.
  const std::string kPersonalLists = R"({"order": ["p2", "p1"], "personal_shortcuts": ["p3", "p1", "p2"]})";
  const Names kClashingTexts = {L"My f1", L"Personal", L"My default"};
};

TEST_F(PresetManagerTest, WithoutSharedSettingsEveryListedPresetShows) {
  // Factory presets come first, then p2 and p1 as ordered, then p3, which the order lacks. The
  // second load, for the other screen with reordering allowed, leaves p3 out.
  EXPECT_EQ(Load()->GetNames(), (Names{L"f1", L"f2", L"p2", L"p1", L"p3"}));
  EXPECT_EQ(Load(L"documentproperties", "off")->GetNames(), (Names{L"f1", L"f2", L"p2", L"p1"}));
  EXPECT_EQ(FileText(kUserOrder), "none");
  EXPECT_EQ(FileText(kSettingsDocument), kPersonalLists);
}

TEST_F(PresetManagerTest, TheOrderFollowsTheScreenAndTheSetting) {
  PutSharedLists();
  const std::string user_order =
      R"({"order": ["p1", "gone", "s1", "p2"], "personal_shortcuts": ["gone", "p1"]})";
  // Traced from the user's order: "gone" has no document and is dropped, leaving p1, s1, p2. Then
  // s2, f2 and lost follow from the shared order, each once, and are also added to the list of
  // personal presets.
  const std::string updated =
      R"({"order":["p1","s1","p2","s2","f2","lost"],"personal_shortcuts":["p1","s2","f2","lost"]})"
      "\n";
  // Folding keeps only the personal names of the user's order, so p1, gone, s1, p2 becomes p1, p2
  // and replaces p2, p1. The list of personal presets keeps its own order.
  const std::string folded = R"({"order":["p1","p2"],"personal_shortcuts":["p3","p1","p2"]})"
                             "\n";
  const Names common = {L"s2", L"f2", L"s1"};
  // Only "off" lets the user's order live on. On "documentproperties" it is then merged and used,
  // and on "deviceproperties" it is neither used nor changed. Any other setting, the empty one
  // too, or any other screen folds it in and removes its file.
  const struct {
    const wchar_t* screen;
    const char* prohibit;
    Names shared, personal;
    std::string user_order, lists;
  } cases[] = {
      {L"documentproperties", "off", {}, {L"p1", L"s1", L"p2", L"s2", L"f2"}, updated, kPersonalLists},
      {L"deviceproperties", "off", common, {L"p2", L"p1"}, user_order, kPersonalLists},
      {L"documentproperties", "on", common, {L"p1", L"p2"}, "none", folded},
      {L"deviceproperties", "", common, {L"p1", L"p2"}, "none", folded},
      {L"other", "off", common, {L"p1", L"p2"}, "none", folded}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    // Loading rewrites or deletes both documents, so every row has to start from the same pair.
    PutFile(kSettingsDocument, kPersonalLists);
    PutFile(kUserOrder, user_order);
    const auto stored = Load(c.screen, c.prohibit);
    EXPECT_EQ(stored->GetNames(StoredPresets::kSharedManager), c.shared);
    EXPECT_EQ(stored->GetNames(StoredPresets::kPersonalManager), c.personal);
    EXPECT_EQ(FileText(kUserOrder), c.user_order);
    EXPECT_EQ(FileText(kSettingsDocument), c.lists);
    EXPECT_EQ(stored->Find(L"s1")->GetType(), eSHARED);
    // Each is absent for its own reason: f1 is not in the shared order, p3 is not in the personal
    // order, and lost has no document.
    EXPECT_FALSE(stored->Find(L"f1") || stored->Find(L"p3") || stored->Find(L"lost"));
  }
}

TEST_F(PresetManagerTest, APresetListedTwiceShowsOnceAsTheOneLoadedFirst) {
  // Both the factory and the shared storage hold an f2. The factory one is loaded first and wins,
  // although the shared settings list the name as shared. The second p1 in the personal list adds
  // nothing.
  PutShared(kSettingsDocument, R"({"order": ["f2", "s1"], "shared_shortcuts": ["s1", "f2"]})");
  PutShared(L"f2", R"({"name": "Shared"})");
  PutFile(kSettingsDocument, R"({"order": ["p1", "p2"], "personal_shortcuts": ["p1", "p2", "p1"]})");
  const auto stored = Load();
  EXPECT_EQ(stored->GetNames(), (Names{L"f2", L"s1", L"p1", L"p2"}));
  EXPECT_EQ(stored->Find(L"f2")->GetType(), eFACTORY);
}

TEST_F(PresetManagerTest, TheUsersOrderStaysUntilItIsFoldedIn) {
  PutFile(kUserOrder, R"({"order": ["p1", "p2"]})");
  // Done before writes start to fail, so that only the writes of the load itself are hit.
  Factory()->Exists(kSettingsDocument);
  {
    const FailingWrites full([](int) { return true; });
    Load();
  }
  EXPECT_EQ(FileText(kSettingsDocument), kPersonalLists);
  // The failed load must have left the user's order in place, since this one still applies it: p1,
  // p2 instead of the stored p2, p1, with p3 added at the end.
  EXPECT_EQ(Load()->GetNames(StoredPresets::kPersonalManager), (Names{L"p1", L"p2", L"p3"}));
}

TEST_F(PresetManagerTest, RemovesOnlyWhatWasReadAndIsNoPreset) {
  PutSharedLists();
  // Three kinds of bad preset: s1 is no JSON, p1 holds nothing but settings, and p2 is sound but
  // cannot be read for now.
  PutShared(L"s1", "rubbish");
  PutFile(L"p1", R"({"settings": {"sides": "two"}})");
  // The handle shares deletion but not reading. Reading p2 fails while deleting it would succeed,
  // so if p2 survives, the load did not try to delete it.
  UniqueKernelHandle busy(CreateFileW(FileOf(L"p2").c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(busy);
  // A restricted user's load skips the damaged s1 without asking for its deletion, but still
  // deletes that user's own p1.
  auth = Auth::Create(/*restricted=*/true, true);
  EXPECT_EQ(Load()->GetNames(), (Names{L"s2", L"f2"}));
  EXPECT_EQ(FileText(L"p1"), "none");
  EXPECT_EQ(deleted_printer_data, Names{});

  // Once p2 can be read it shows again, which proves that the failed read had not taken it off the
  // lists either.
  busy.Reset();
  auth = Auth::Create(/*restricted=*/false, true);
  EXPECT_EQ(Load()->GetNames(), (Names{L"s2", L"f2", L"p2"}));
  EXPECT_EQ(deleted_printer_data, Names{L"shared_shortcut::s1"});
}

TEST_F(PresetManagerTest, RenamesClashingPresetsEvenForAUserWhoMayCreateNone) {
  PutClashingPresets();
  auth = Auth::Create(/*restricted=*/true, /*users_may_register=*/false);
  const auto stored = Load();
  EXPECT_FALSE(auth->get(ePERSONAL).can_create);
  EXPECT_EQ(StoredPersonalTexts(), kClashingTexts);
  EXPECT_EQ(FileText(L"default") + FileText(L"f1"), "nonenone");
  // The loaded names are generated by the renaming, so they are compared with the stored order
  // instead of fixed texts.
  EXPECT_EQ(stored->GetNames(StoredPresets::kPersonalManager),
            Personal()->ReadStringList(kSettingsDocument, kOrderPath));
}

TEST_F(PresetManagerTest, NoFailedWriteOrReadLosesAPresetThatIsBeingRenamed) {
  // The archive's index is written on first use.
  Factory()->Exists(kSettingsDocument);
  const std::wstring folder = Storage().UserFolder() + L"gui\\shortcut\\";
  // Renaming the two clashing presets takes three writes, and each in turn is made to fail. The
  // count must still be 3, so one failure does not stop the remaining writes.
  for (const int failing : {1, 2, 3}) {
    SCOPED_TRACE(failing);
    PutClashingPresets();
    // Counted afresh in each round, after the presets are put back. An equal count afterwards
    // means that neither a half-made copy nor a lost original is left behind.
    const std::size_t files = FileUtil::ListFiles(folder).size();
    {
      const FailingWrites full([&](int count) { return count == failing; });
      EXPECT_EQ(Load()->GetNames(StoredPresets::kPersonalManager).size(), 3u);
      EXPECT_EQ(full.count, 3);
    }
    EXPECT_EQ(StoredPersonalTexts(), kClashingTexts);
    EXPECT_EQ(FileUtil::ListFiles(folder).size(), files);
  }

  PutClashingPresets();
  {
    // Makes reading f1 fail in the middle of the renaming, while deleting it would still work. The
    // texts are checked only after the handle is closed.
    const UniqueKernelHandle busy(CreateFileW(FileOf(L"f1").c_str(), GENERIC_WRITE, FILE_SHARE_DELETE,
                                              nullptr, OPEN_EXISTING, 0, nullptr));
    Load();
  }
  EXPECT_EQ(StoredPersonalTexts(), kClashingTexts);
}

TEST_F(PresetManagerTest, TheOverrideEndsWhenTheCatalogFails) {
  // Claims to have every document and then throws when one is fetched, so creating the context
  // fails after its work on the presets has begun.
  struct FailingStorage : Shortcut::Storage {
    explicit FailingStorage(std::shared_ptr<Auth> auth) : Storage(ePERSONAL, std::move(auth)) {}
    bool Exists(const std::wstring&) override { return true; }
    Json::Value* Get(const std::wstring&) override { throw std::bad_alloc(); }
  };
  auth = Auth::Create(/*restricted=*/true, true);
  EXPECT_THROW(
      Context::Create(auth, NewModel(), Factory(), Shared(), std::make_shared<FailingStorage>(auth), false),
      std::bad_alloc);
  // A restricted user may not overwrite shared presets. If the override outlived the exception,
  // this right would still be granted.
  EXPECT_FALSE(auth->get(eSHARED).can_overwrite);
}

}  // namespace
}  // namespace vasko::Shortcut
