// Where each kind of preset is kept, in what form, and who may change it.
#include "tests/screen/presets/preset_fixture.h"

namespace vasko::Shortcut {
namespace {

using PresetStorageTest = PresetTest;

// The same six calls run in every case against two expectations: creates covers a name that does
// not exist yet, changes one that does. The last case parts the two: a restricted user who may not
// register can still edit, save and remove an existing personal preset, but gets no new one.
TEST_F(PresetStorageTest, PermissionsFollowTheKindAndTheUser) {
  const struct {
    Kind kind;
    bool restricted, may_register;
    bool creates, changes;
  } cases[] = {{eFACTORY, false, true, false, false}, {eSHARED, false, false, true, true},
               {eSHARED, true, true, false, false},   {ePERSONAL, false, false, true, true},
               {ePERSONAL, true, true, true, true},   {ePERSONAL, true, false, false, true}};
  PutShared(L"old", "{}");
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    auth = Auth::Create(c.restricted, c.may_register);
    const auto storage = c.kind == eFACTORY ? Factory() : c.kind == eSHARED ? Shared() : Personal();
    const std::wstring old_name = c.kind == eFACTORY ? L"f1" : L"old";
    const std::wstring new_name = UniqueName(L"new");
    // A personal case that may change things ends by removing "old", so the file is put back in
    // each round.
    PutFile(L"old", "{}");
    EXPECT_EQ(storage->Copy(old_name, new_name), c.creates);
    EXPECT_EQ(storage->Save(new_name), c.creates);
    // Where creation is refused, this also shows that neither Copy nor Save left anything behind.
    EXPECT_EQ(storage->Exists(new_name), c.creates);
    EXPECT_EQ(storage->WriteStringList(old_name, L"list", {L"a"}), c.changes);
    EXPECT_EQ(storage->Save(old_name), c.changes);
    EXPECT_EQ(storage->Remove(old_name), c.changes);
  }
  // Of the six cases, the unrestricted shared one alone gets as far as deleting printer data, so
  // the loop leaves a single entry.
  EXPECT_EQ(deleted_printer_data, Names{L"shared_shortcut::old"});

  // Only what is there is protected: a stale entry may always be cleared away.
  auth = Auth::Create(/*restricted=*/true, true);
  Shared()->Remove(L"missing");
  EXPECT_EQ(deleted_printer_data, (Names{L"shared_shortcut::old", L"shared_shortcut::missing"}));
}

TEST_F(PresetStorageTest, WritesCompactUtf8ToItsOwnPlace) {
  for (const auto& [storage, name] :
       {std::pair{Shared(), L"s"}, {Personal(L"currentuser"), L"r"}, {Personal(), L"p"}}) {
    // The name goes into the list as well, so the texts below show which storage wrote them.
    EXPECT_TRUE(storage->SaveStringLists(name, {{L"order", {L"\u00e4", name}}}));
  }
  EXPECT_EQ(SharedText(L"s"), "{\"order\":[\"\xc3\xa4\",\"s\"]}\n");
  EXPECT_EQ(registry->ReadType(L"s", L"shared_shortcut"), DWORD{REG_BINARY});
  EXPECT_EQ(ValueText(L"r"), "{\"order\":[\"\xc3\xa4\",\"r\"]}\n");
  EXPECT_EQ(FileText(L"p"), "{\"order\":[\"\xc3\xa4\",\"p\"]}\n");
  // "none" is the helpers' answer where nothing is stored: r must have no file and p no registry
  // value.
  EXPECT_EQ(FileText(L"r") + ValueText(L"p"), "nonenone");
}

TEST_F(PresetStorageTest, PrinterDataOverridesTheArchive) {
  PutInstalled(L"shortcut_settings", R"({"features": ["tray"], "factory_shortcuts": null})");
  // The null character is appended as a char because a literal would end there. The document must
  // be read up to it and "rest" ignored.
  PutInstalled(L"f1", std::string(R"({"name": "Installed"})") + '\0' + "rest");
  const auto factory = Factory();
  EXPECT_EQ(factory->ReadStringList(kSettingsDocument, L"features"), Names{L"tray"});
  EXPECT_EQ(factory->ReadKindList(), (Names{L"f1", L"f2"}));
  EXPECT_EQ(factory->GetMemberNames(L"f1", L"."), Names{L"name"});
  EXPECT_EQ(factory->GetString(L"f2", L".name_id"), L"plain");
  EXPECT_EQ(factory->Get(L"f3"), nullptr);

  // An array is valid JSON but not a settings object. The list then comes out empty instead of
  // falling back to f1 and f2.
  PutInstalled(L"shortcut_settings", "[1]");
  EXPECT_EQ(Factory()->ReadKindList(), Names{});
}

TEST_F(PresetStorageTest, RefusedPrinterDataIsWrittenThroughAHandleOfItsOwn) {
  const HANDLE hosts_handle = host.printer.GetHandle();
  using Import = SwappedImport<decltype(SetPrinterDataW)>;
  // Writes through the host's own handle are refused and others reach the real function, so a save
  // can succeed only through a second handle.
  const Import refuse("SetPrinterDataW", [&](HANDLE handle, auto... rest) {
    return handle == hosts_handle ? DWORD{ERROR_ACCESS_DENIED} : Import::Real(handle, rest...);
  });
  // Without a printer name there is no printer to open a second handle for, so the refusal stands.
  EXPECT_FALSE(MakeSharedStorage(auth, registry, L"")->Save(L"s"));
  EXPECT_TRUE(Shared()->Save(L"s"));
  EXPECT_EQ(SharedText(L"s"), "null\n");
  EXPECT_TRUE(NewBinding()->IsWritable());
  EXPECT_EQ(registry->ReadDword(L"Registry_Writable", L"ui_scope"), 1u);
}

TEST_F(PresetStorageTest, APresetLeavesTheRegistryOnlyOnceItsFileIsWritten) {
  PutValue(L"p", R"({"name": "Newer"})");
  PutFile(L"p", R"({"name": "Older"})");
  {
    const FailingWrites full([](int) { return true; });
    EXPECT_FALSE(Personal()->Save(L"p"));
  }
  // A failed save must neither drop the newer registry value nor damage the older file.
  EXPECT_EQ(ValueText(L"p"), R"({"name": "Newer"})");
  EXPECT_EQ(FileText(L"p"), R"({"name": "Older"})");

  EXPECT_TRUE(Personal()->Save(L"p"));
  EXPECT_EQ(ValueText(L"p"), "none");
  EXPECT_EQ(Personal()->GetString(L"p", L"name"), L"Newer");
}

TEST_F(PresetStorageTest, ListsAreNotSavedOverADocumentThatCouldNotBeRead) {
  const std::string lists = R"({"personal_shortcuts": ["p"]})";
  PutFile(kSettingsDocument, lists);
  const auto personal = Personal();
  {
    const SwappedImport<decltype(ReadFile)> fail("ReadFile", [](auto...) { return FALSE; });
    EXPECT_EQ(personal->ReadKindList(), Names{});
  }
  // ReadFile works again here, so the refusal comes from the failed read that this same object
  // went through. Saving would otherwise replace the document with the order alone and lose
  // personal_shortcuts.
  EXPECT_FALSE(personal->SaveStringLists(kSettingsDocument, {{kOrderPath, {}}}));
  EXPECT_EQ(FileText(kSettingsDocument), lists);
}

TEST_F(PresetStorageTest, RefusesANameThatLeadsOutOfTheFolder) {
  const std::wstring name = L"..\\outside";
  // The file really exists at that place, so the failures below are refusals and not mere absence.
  PutFile(name, R"({"name": "Secret"})");
  const auto personal = Personal();
  EXPECT_FALSE(personal->Exists(name));
  EXPECT_EQ(personal->GetString(name, L"name"), L"");
  EXPECT_FALSE(personal->Save(name));
  EXPECT_FALSE(personal->Remove(name));
  EXPECT_EQ(FileText(name), R"({"name": "Secret"})");
}

TEST_F(PresetStorageTest, KeepsNoFileWithoutAFullUserFolder) {
  for (const wchar_t* data_folder : {L"", L"data"}) {
    TestStorage storage;
    const DataFolderWithoutRoot without_root(data_folder);
    // Where the user's folder now leads.
    const std::wstring file = storage->UserFolder() + L"gui\\shortcut\\p.json";
    // The stray file lies exactly where the storage would look if it accepted such a folder.
    WriteWholeFile(file, R"({"name": "Stray"})");

    const auto personal = MakePersonalStorage(auth, storage.Get(), L"", L"D", L"P", nullptr);
    EXPECT_FALSE(personal->Exists(L"p")) << data_folder;
    EXPECT_EQ(personal->GetString(L"p", L"name"), L"") << data_folder;
    EXPECT_FALSE(personal->Save(L"p")) << data_folder;
    EXPECT_FALSE(personal->Remove(L"p")) << data_folder;
    EXPECT_EQ(ReadWholeFile(file), R"({"name": "Stray"})") << data_folder;
  }
}

TEST_F(PresetStorageTest, WithoutPrinterDataOnlyFilesWork) {
  const auto local = JobParams().local_storage.lock();
  for (const auto& storage : {MakeSharedStorage(auth, nullptr, printer.name),
                              MakePersonalStorage(auth, local, L"currentuser", L"D", L"P", nullptr)}) {
    // A preset that cannot be stored still reads as a JSON null, not as a null pointer.
    EXPECT_TRUE(storage->Get(L"p")->isNull());
    EXPECT_FALSE(storage->Save(L"p") || storage->Exists(L"p") || storage->Remove(L"p"));
  }
  const auto files = MakePersonalStorage(auth, local, L"", L"D", L"P", nullptr);
  // The order matters: each call needs what the one before it left, and && stops at the first
  // failure.
  EXPECT_TRUE(files->Save(L"p") && files->Exists(L"p") && files->Remove(L"p"));
}

}  // namespace
}  // namespace vasko::Shortcut
