// The layers of the local storage, its documents and its snapshots.
#include "common/storage/local_storage.h"

#include <gtest/gtest.h>

#include "common/util/json_text.h"
#include "common/util/unique_handle.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_storage.h"

namespace vasko {
namespace {

using Layer = LocalStorage::Layer;

std::string Text(const std::optional<Bytes>& bytes) { return bytes ? std::string(AsText(*bytes)) : "none"; }
std::string Text(const Json::Value* document) {
  if (!document) return "none";
  const std::string line = WriteCompactJson(*document);
  return line.substr(0, line.size() - 1);
}

TEST(LocalStorage, RemembersADocumentByItsFolderAsWritten) {
  TestStorage storage({{"gui/config/color.json", R"({"a":1})"}, {"gui/config/raw.dij", "[2]"}});
  Json::Value* document = storage->GetDocument(L"gui/config", L"color");
  (*document)["a"] = 5;

  EXPECT_EQ(storage->GetDocument(L"gui/config", L"color.json"), document);
  EXPECT_EQ(Text(storage->GetDocument(L"gui\\config", L"color")), R"({"a":1})");
  EXPECT_EQ(Text(storage->ReadOnlyLayer().GetDocument(L"gui/config", L"color")), R"({"a":1})");
  EXPECT_EQ(Text(storage->GetDocument(L"gui/config", L"raw.dij")), "[2]");
  EXPECT_EQ(storage->GetDocument(L"gui/config", L""), nullptr);

  // Two spellings of one folder are two documents, but one file.
  storage->Save(L"gui\\config", L"color", /*styled=*/false);
  EXPECT_EQ(storage.UserFile(L"gui\\config\\color.json"), "{\"a\":1}\n");
  storage->Save(L"gui/config", L"color", /*styled=*/false);
  EXPECT_EQ(storage.UserFile(L"gui\\config\\color.json"), "{\"a\":5}\n");
}

TEST(LocalStorage, AUserDocumentReplacesTheArchivesWhole) {
  TestStorage storage({{"doc.json", R"({"a":1,"b":2})"}});
  storage.PutUserFile(L"doc.json", std::string("{\"list\":[1,2,3]}\0junk", 21));

  EXPECT_EQ(storage->GetMemberNames(L"", L"doc", L"."), std::vector<std::wstring>{L"list"});
  EXPECT_EQ(storage->GetSize(L"", L"doc", L".%", {L"list"}), 3u);
  EXPECT_EQ(storage->GetValueKind(L"", L"doc", L".a"), JsonKind::Null);
}

TEST(LocalStorage, SavesADocumentThatExistedNowhere) {
  TestStorage storage;
  JsonSetInt(*storage->GetDocument(L"a/b", L"new"), L".n", 7);
  EXPECT_FALSE(storage->Exists(L"a/b", L"new", Layer::Any));

  storage->Save(L"a/b", L"new", /*styled=*/false);
  EXPECT_EQ(storage.UserFile(L"a\\b\\new.json"), "{\"n\":7}\n");
  storage.Reopen();
  EXPECT_EQ(Text(storage->GetDocument(L"a\\b\\", L"new")), R"({"n":7})");
}

TEST(LocalStorage, AStyledSaveKeepsComments) {
  TestStorage storage({{"doc.json", "// why\n{\"a\":1}"}});
  storage->Save(L"", L"doc", /*styled=*/true);
  EXPECT_TRUE(storage.UserFile(L"doc.json").ends_with("// why\n{\n   \"a\" : 1\n}\n"));
}

TEST(LocalStorage, ReadsFilesFromTheLayersAskedFor) {
  TestStorage storage({{"img/both.bmp", "archive"}, {"img/shipped.bmp", "archive"}});
  storage.PutUserFile(L"img\\both.bmp", "user");
  storage.PutUserFile(L"img\\own.bmp", "user");
  const struct {
    const wchar_t* name;
    Layer where;
    std::string expected;
  } cases[] = {
      {L"both.bmp", Layer::Any, "user"},       {L"both.bmp", Layer::ReadOnly, "archive"},
      {L"shipped.bmp", Layer::Any, "archive"}, {L"shipped.bmp", Layer::User, "none"},
      {L"own.bmp", Layer::User, "user"},       {L"own.bmp", Layer::ReadOnly, "none"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(storage->ReadFile(L"img", c.name, c.where)), c.expected) << c.name;
    EXPECT_EQ(storage->Exists(L"img", c.name, c.where), c.expected != "none") << c.name;
  }
}

TEST(LocalStorage, KeepsWhatItCannotWriteForItsOwnLife) {
  TestStorage storage;
  storage.PutUserFile(L"blocked", "a file where the folder should be");

  EXPECT_FALSE(storage->WriteUserFile(AsBytes("[1]"), L"blocked", L"doc"));
  EXPECT_FALSE(storage->WriteUserFile(AsBytes("[2]"), L"blocked", L"doc"));
  EXPECT_TRUE(storage->Exists(L"blocked", L"doc", Layer::User));
  EXPECT_EQ(Text(storage->GetDocument(L"blocked", L"doc")), "[2]");
  storage.Reopen();
  EXPECT_FALSE(storage->Exists(L"blocked", L"doc", Layer::User));
}

TEST(LocalStorage, AnOlderFileIsReadBeforeTheUnsavedCopy) {
  TestStorage storage;
  storage.PutUserFile(L"doc.json", "old");
  const UniqueKernelHandle reader(CreateFileW((storage->UserFolder() + L"doc.json").c_str(), GENERIC_READ,
                                              FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));

  EXPECT_FALSE(storage->WriteUserFile(AsBytes("new"), L"", L"doc"));
  EXPECT_EQ(Text(storage->ReadFile(L"", L"doc", Layer::User)), "old");
}

TEST(LocalStorage, StaysInsideTheUsersFolder) {
  TestStorage storage;
  storage.PutUserFile(L"sub\\own.json", "[]");
  storage.PutUserFile(L"..\\other\\doc.json", "[\"theirs\"]");
  const struct {
    const wchar_t *folder, *name;
  } cases[] = {{L"../other", L"doc"}, {L"sub/../../other", L"doc"}, {L"sub", L"..\\..\\other\\doc.json"}};
  for (const auto& c : cases) {
    storage.Reopen();
    EXPECT_FALSE(storage->Exists(c.folder, c.name, Layer::Any)) << c.folder;
    EXPECT_EQ(Text(storage->GetDocument(c.folder, c.name)), "null") << c.folder;
    EXPECT_FALSE(storage->WriteUserFile(AsBytes("[]"), c.folder, c.name)) << c.folder;
  }
  EXPECT_EQ(storage.UserFile(L"..\\other\\doc.json"), "[\"theirs\"]");
}

TEST(LocalStorage, ReadsAndWritesNoUserFileWithoutAFullUserFolder) {
  for (const wchar_t* data_folder : {L"", L"data"}) {
    TestStorage storage({{"doc.json", R"({"a":1})"}});
    const DataFolderWithoutRoot without_root(data_folder);
    // Where the user's folder now leads.
    storage.PutUserFile(L"doc.json", R"({"a":2})");

    EXPECT_FALSE(storage->Exists(L"", L"doc", Layer::User)) << data_folder;
    EXPECT_EQ(Text(storage->GetDocument(L"", L"doc")), R"({"a":1})") << data_folder;
    EXPECT_FALSE(storage->Save(L"", L"doc", /*styled=*/false)) << data_folder;
    EXPECT_EQ(storage.UserFile(L"doc.json"), R"({"a":2})") << data_folder;
    EXPECT_EQ(Text(storage->ReadFile(L"", L"doc", Layer::User)), "{\"a\":1}\n") << data_folder;
  }
}

TEST(LocalStorage, SnapshotsNest) {
  TestStorage storage({{"late.json", "[0]"}});
  const auto set = [&](int value) {
    *storage->GetDocument(L"", L"doc") = value;
    storage->TemporaryDocument() = value;
  };
  const auto state = [&] {
    return Text(storage->GetDocument(L"", L"doc")) + Text(&storage->TemporaryDocument());
  };

  set(1);
  storage->PushState();
  set(2);
  storage->GetDocument(L"", L"late")->append(1);
  storage->PushState();
  set(3);
  storage->RestoreState();
  EXPECT_EQ(state(), "22");

  storage->PushState();
  set(4);
  storage->DropState();
  EXPECT_EQ(state(), "44");

  storage->RestoreState();
  EXPECT_EQ(state(), "11");
  EXPECT_EQ(Text(storage->GetDocument(L"", L"late")), "[0]");

  set(5);
  storage->DropState();
  storage->RestoreState();
  EXPECT_EQ(state(), "55");
}

TEST(LocalStorage, MergesOverlaysInTheOrderOfTheExtensions) {
  TestStorage storage({{"cfg/doc.json", R"({"who":"base","list":[0]})"},
                       {"extension/a/cfg/doc.json", R"({"who":"a","list":[1]})"},
                       {"extension/b/cfg/doc.json", R"({"who":"b","list":[2]})"},
                       {"extension/unlisted/cfg/doc.json", R"({"list":[3]})"},
                       {"extension/a/cfg/added.json", "[1]"}},
                      {L"b", L"a"});
  LocalStorage::ReadOnly& archive = storage->ReadOnlyLayer();

  EXPECT_EQ(Text(archive.GetDocument(L"cfg", L"doc")), R"({"list":[0,2,1],"who":"a"})");
  EXPECT_EQ(Text(archive.GetDocument(L"cfg", L"added")), "[1]");
  EXPECT_EQ(Text(archive.GetDocument(L"cfg", L"missing")), "none");
}

TEST(LocalStorage, TakesAnEntryFromTheFirstPartThatHasIt) {
  TestStorage storage({{"Img/Both.BMP", "base"},
                       {"extension/a/img/both.bmp", "a"},
                       {"extension/b/img/x.json", "b"},
                       {"extension/c/img/x.json", "c"}},
                      {L"a", L"B", L"c"});
  const struct {
    const wchar_t *name, *extension;
    std::string expected;
  } cases[] = {
      {L"both.bmp", L"", "base"}, {L"BOTH.bmp", L"a", "a"}, {L"both", L"", "none"},
      {L"x", L"", "b"},           {L"x", L"a", "none"},     {L"x", LocalStorage::ReadOnly::kBaseOnly, "none"},
  };
  LocalStorage::ReadOnly& archive = storage->ReadOnlyLayer();
  for (const auto& c : cases) {
    EXPECT_EQ(Text(archive.ReadBytes(L"img\\", c.name, c.extension)), c.expected) << c.name;
    EXPECT_EQ(archive.Contains(L"IMG", c.name, c.extension), c.expected != "none") << c.name;
  }
}

TEST(LocalStorage, ABrokenUserDocumentIsShownAndGivesWayToTheArchives) {
  for (const std::string& broken : {std::string("{\"a\":2,"), std::string(), std::string(5000, '[')}) {
    TestStorage storage({{"gui/cfg/doc.json", R"({"a":1})"}});
    storage.PutUserFile(L"gui\\cfg\\doc.json", broken);
    MessageBoxes boxes;

    EXPECT_EQ(Text(storage->GetDocument(L"gui/cfg", L"doc")), R"({"a":1})");
    storage->GetDocument(L"gui/cfg", L"doc");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.starts_with(L"gui\\cfg\\doc.json\n\n"));
    EXPECT_EQ(boxes.shown[0].caption, L"JSON Syntax Error");
    EXPECT_EQ(boxes.shown[0].type, UINT{MB_OK | MB_ICONWARNING | MB_TOPMOST});
  }
}

TEST(LocalStorage, ABrokenArchiveDocumentIsAbsentAndShownAtEachTry) {
  TestStorage storage({{"cfg/empty.json", ""}, {"cfg/doc.json", "{}"}, {"extension/a/cfg/doc.json", "{"}},
                      {L"a"});
  MessageBoxes boxes;
  for (const wchar_t* name : {L"empty", L"empty", L"doc"}) {
    EXPECT_EQ(storage->ReadOnlyLayer().GetDocument(L"cfg", name), nullptr);
  }
  ASSERT_EQ(boxes.shown.size(), 3u);
  EXPECT_TRUE(boxes.shown[1].text.starts_with(L"cfg\\empty.json\n\n"));
  EXPECT_TRUE(boxes.shown[2].text.starts_with(L"extension\\a\\cfg\\doc.json\n\n"));
}

}  // namespace
}  // namespace vasko
