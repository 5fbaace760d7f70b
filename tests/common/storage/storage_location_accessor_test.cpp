// Typed values at storage locations.
#include "common/storage/storage_location_accessor.h"

#include <gtest/gtest.h>

#include "tests/support/test_storage.h"

namespace vasko {
namespace {

class StorageLocations : public testing::Test {
 protected:
  TestStorage storage_{{
      {"gui/config/settings.json",
       R"({"n": -4, "real": 1.5, "s": "text", "b": true, "list": [7], "big": 4294967295})"},
      {"gui/layout/main.dij", R"({"title": "Main", "modules": [
          {"name": "outer", "params": {"width": 10, "inner": {"name": "box", "params": {"width": 20}}}},
          {"name": "box", "params": {"width": 30, "label": "late"}},
          {"name": "check", "params": {"on": true, "label": "Check"}}]})"},
  }};
  StorageLocationAccessor accessor_{storage_.Get()};
};

TEST_F(StorageLocations, ReadsEachKindOfLocationByType) {
  const struct {
    const wchar_t* location;
    JsonKind kind;
    int number;
    const wchar_t* text;
    bool flag;
  } cases[] = {
      {L"local:gui/config/settings?path=.n", JsonKind::Number, -4, L"", false},
      {L"local:gui/config/settings?path=.real", JsonKind::Number, 0, L"", false},
      {L"local:gui/config/settings?path=.s", JsonKind::String, 0, L"text", false},
      {L"local:gui/config/settings?path=.b", JsonKind::Boolean, 0, L"", true},
      {L"local:gui/config/settings?path=.list[0]", JsonKind::Number, 7, L"", false},
      {L"local:gui/config/settings?path=.big", JsonKind::Number, -1, L"", false},
      {L"local:gui/config/settings?path=.list", JsonKind::Array, 0, L"", false},
      {L"local:gui/config/settings", JsonKind::Null, 0, L"", false},
      {L"local:missing?path=.n", JsonKind::Null, 0, L"", false},
      {L"layout:main?path=.title", JsonKind::String, 0, L"Main", false},
      {L"layout:main/box?path=.params.width", JsonKind::Null, 20, L"", false},
      {L"layout:main/check?path=.params.on", JsonKind::Null, 0, L"", true},
      {L"layout:main/Check?path=.params.label", JsonKind::Null, 0, L"", false},
      {L"other:main?path=.title", JsonKind::Null, 0, L"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location);
    EXPECT_EQ(accessor_.GetType(c.location), c.kind);
    EXPECT_EQ(accessor_.GetNumber(c.location), c.number);
    EXPECT_EQ(accessor_.GetString(c.location), c.text);
    EXPECT_EQ(accessor_.GetBoolean(c.location), c.flag);
  }
}

TEST_F(StorageLocations, WritesTemporaryAndLocalValuesInMemory) {
  accessor_.SetNumber(L"temp:.x", 5);
  accessor_.SetString(L"temp:.a.b", L"\u00E4");
  accessor_.SetBoolean(L"local:new?path=.deep.flag", true);

  EXPECT_EQ(accessor_.GetNumber(L"temp:.x"), 5);
  EXPECT_EQ(accessor_.GetType(L"temp:.a"), JsonKind::Object);
  EXPECT_EQ(GetTempJsonString(storage_.Get().get(), L".a.%", {L"b"}), L"\u00E4");
  EXPECT_TRUE(accessor_.GetBoolean(L"local:new?path=.deep.flag"));
  EXPECT_FALSE(storage_->Exists(L"", L"new", LocalStorage::Layer::User));
}

TEST_F(StorageLocations, LeavesLayoutsAndWholeDocumentsAlone) {
  accessor_.SetString(L"layout:main?path=.title", L"changed");
  accessor_.SetString(L"layout:main/check?path=.params.label", L"changed");
  accessor_.SetString(L"local:gui/config/settings", L"changed");

  LocalStorage* storage = storage_.Get().get();
  EXPECT_EQ(accessor_.GetString(L"layout:main?path=.title"), L"Main");
  EXPECT_EQ(
      GetStoredModuleJsonString(storage, L"gui/layout", L"main.dij", L"name", L"check", L".params.label"),
      L"Check");
  EXPECT_EQ(GetStoredJsonString(storage, L"gui/config", L"settings", L".s"), L"text");
}

}  // namespace
}  // namespace vasko
