#include <gtest/gtest.h>

#include "common/util/json_access.h"
#include "common/util/json_merge.h"
#include "common/util/json_text.h"

namespace vasko {
namespace {

using namespace std::literals;
using Texts = std::vector<std::wstring>;

Json::Value Parsed(std::string_view text) {
  Json::Value root;
  EXPECT_TRUE(ParseJson(text, root)) << text;
  return root;
}

TEST(JsonAccess, FollowsPathsAndPlaceholders) {
  const Json::Value root = Parsed(R"({"bar": [7, [1, 2, 3]], "a.b": 4, "p%": 5, "d": [[[[[6]]]]]})");
  const struct {
    const wchar_t* path;
    JsonPathArguments arguments;
    int expected;
  } cases[] = {{L"bar[1][2]", {}, 3},
               {L".bar[%][%]", {1, 2}, 3},
               {L".bar[%][%]", {L"key", 0}, 7},  // The key is taken and adds no step.
               {L".%.bar[0][%]", {9}, 7},
               {L".%", {L"a.b"}, 4},
               {L".p%", {L"x"}, 5},
               {L".%[%][%][%][%][%][0]", {L"d", 0, 0, 0, 0, 9}, 6},
               {L".bar.x", {}, 0},
               {L"[0]", {}, 0},
               {L".bar[0][0]", {}, 0},
               {L".bar[%]", {-1}, 0},
               {L".bar[4294967296]", {}, 0},
               {L".bar[0", {}, 0},
               {L".bar[", {}, 0}};
  for (const auto& c : cases) EXPECT_EQ(JsonGetInt(root, c.path, c.arguments), c.expected) << c.path;
}

TEST(JsonAccess, ReadsOnlyTheKindThatIsAskedFor) {
  using enum JsonKind;
  const struct {
    const char* json;
    JsonKind kind;
    int number;
    bool flag;
    const wchar_t* text;
    unsigned size;
  } cases[] = {{"null", Null, 0, false, L"", 0},          {"-7", Number, -7, false, L"", 0},
               {"4294967295", Number, -1, false, L"", 0}, {"4294967297", Number, 0, false, L"", 0},
               {"3.0", Number, 0, false, L"", 0},         {R"("7\u00e9")", String, 0, false, L"7\xE9", 0},
               {"true", Boolean, 0, true, L"", 0},        {"[1, 2]", Array, 0, false, L"", 2},
               {R"({"a": 1})", Object, 0, false, L"", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const Json::Value root = Parsed(c.json);
    EXPECT_EQ(JsonGetKind(root, L"."), c.kind);
    EXPECT_EQ(JsonGetInt(root, L"."), c.number);
    EXPECT_EQ(JsonGetBool(root, L"."), c.flag);
    EXPECT_EQ(JsonGetString(root, L"."), c.text);
    EXPECT_EQ(JsonGetSize(root, L"."), c.size);
    EXPECT_EQ(JsonGetStringArray(root, L"."), Texts{});
    EXPECT_EQ(JsonGetMemberNames(root, L".").size(), c.kind == Object);
    EXPECT_EQ(JsonMemberText(root, L"a"), L"");
  }

  const Json::Value root = Parsed(R"({"\u00e9": "x", "b": ["p", 1, "q"], "Z": null})");
  EXPECT_EQ(JsonGetMemberNames(root, L""), (Texts{L"Z", L"b", L"\xE9"}));
  EXPECT_EQ(JsonGetStringArray(root, L"b"), (Texts{L"p", L"q"}));
  EXPECT_EQ(JsonMemberText(root, L"\xE9"), L"x");
  EXPECT_TRUE(JsonFindMember(root, L"Z"));
  EXPECT_FALSE(JsonFindMember(root, L"z"));
}

TEST(JsonAccess, SettersCreateWhatIsMissingAndDestroyNothingOnTheWay) {
  Json::Value root;
  JsonSetString(root, L".a.b", L"x");
  JsonSetInt(root, L".list", 5);
  JsonSetStringArray(root, L".list", {L"p", L"q"});
  JsonSetStringArray(root, L".none", {});
  JsonSetBool(root, L".%[%]", true, {L"flags", 2});
  for (const wchar_t* path : {L".a.b.c", L".a[0]", L".list.x", L".new[-1]", L"\xD800"})
    JsonSetInt(root, path, 1);
  EXPECT_EQ(WriteCompactJson(root), R"({"a":{"b":"x"},"flags":[null,null,true],"list":["p","q"],"none":[]})"
                                    "\n");
}

TEST(JsonMerge, LaysTheSourceOverTheTarget) {
  constexpr char kItems[] = R"([{"id": 1, "v": 1}, {"id": 2, "v": 2}])";
  const struct {
    const char *target, *source, *expected;
  } cases[] = {
      {"null", R"(["@deduped"])", R"(["@deduped"])"},
      {"1", "1.5", "1"},
      {"1", "null", "1"},
      {"1", "3000000000", "1"},
      {"1.5", "-5000000000", "-5e9"},
      {R"({"a": 1, "c": {"d": "x"}})", R"({"a": "x", "b": 2, "c": {"d": "y"}})",
       R"({"a": 1, "b": 2, "c": {"d": "y"}})"},
      {R"(["a", "b"])", R"(["b", "@deduped", "b", "c", "c"])", R"(["a", "b", "b", "c"])"},
      {kItems, R"([{"@target": {"id": 2}, "v": 5}])", R"([{"id": 1, "v": 1}, {"id": 2, "v": 5}])"},
      {kItems, R"([{"@target": {"id": 2, "v": 1}, "v": 5}])", kItems},
      {kItems, R"([{"@target": {}, "v": 5}])", R"([{"id": 1, "v": 5}, {"id": 2, "v": 5}])"},
      {kItems, R"([{"@target": null, "v": 5}])", R"([{"id": 1, "v": 5}, {"id": 2, "v": 5}])"},
      {R"([{"k": [1]}, 3, {"k": [2]}, {"k": [1]}])", R"([{"@target": {"k[0]": 1, "gone": null}, "v": 5}])",
       R"([{"k": [1], "v": 5}, 3, {"k": [2]}, {"k": [1], "v": 5}])"},
      {"[]", R"([{"@target": "x"}])", R"([{"@target": "x"}])"},
  };
  for (const auto& c : cases) {
    Json::Value target = Parsed(c.target);
    Json::Value source = Parsed(c.source);
    MergeJson(target, source);
    EXPECT_EQ(WriteCompactJson(target), WriteCompactJson(Parsed(c.expected))) << c.source;
  }
}

TEST(JsonText, WritesTheStoredForm) {
  EXPECT_EQ(EscapeJsonString(L"\b\t\n\f\r\"/\\\1\xE9\x12F"),
            LR"(\b\t\n\f\r\"\/\\)"
            L"\1\xE9\x12F");

  const Json::Value root =
      Parsed(R"({"z/": "\"\u0001\u00e9\u0000", /* gone */ "a": [-1, 4294967295, 0.5, false, {}]})");
  const std::string text = WriteCompactJson(root);
  EXPECT_EQ(text, R"({"a":[-1,4294967295,0.5,false,{}],"z\/":"\")"
                  "\1\xC3\xA9"
                  R"(\u0000"})"
                  "\n");
  EXPECT_EQ(Parsed(text), root);
}

TEST(JsonText, ReportsErrorsWithoutThrowing) {
  for (const std::string& text : {""s, R"({"a": })"s, std::string(5000, '[') + std::string(5000, ']')}) {
    Json::Value root;
    std::wstring messages;
    EXPECT_FALSE(ParseJson(text, root, &messages));
    EXPECT_NE(messages, L"");
  }
}

}  // namespace
}  // namespace vasko
