#include "common/util/storage_location.h"

#include <gtest/gtest.h>

#include "common/util/pattern.h"

namespace vasko {
namespace {

TEST(StorageLocation, IsSplitIntoKindPartsAndPath) {
  using enum LocationKind;
  const struct {
    const wchar_t* text;
    LocationKind kind;
    std::vector<std::wstring> parts;
    const wchar_t* path;
  } cases[] = {
      {L"temp:a/b", Temporary, {}, L"a/b"},
      {L"local:settings", LocalDocument, {L"", L"settings"}, L""},
      {L"local:a/b/doc?path=x.y", LocalValue, {L"a/b", L"doc"}, L"x.y"},
      {L"local:doc?path=a/b", LocalDocument, {L"doc?path=a", L"b"}, L""},
      {L"local:f/doc?path=a/", LocalValue, {L"f", L"doc"}, L"a/"},
      {L"layout:main?path=a/b", Layout, {L"main", L""}, L"a/b"},
      {L"layout:main/s/t?path=p?path=q", LayoutModule, {L"main", L"s/t?path=p"}, L"q"},
      {L"layout:main?path=p/?path=q", Layout, {L"main", L""}, L"p/?path=q"},
      {L"Local:doc", None, {}, L"old"},
  };
  for (const auto& c : cases) {
    std::vector<std::wstring> parts = {L"old"};
    std::wstring path = L"old";
    EXPECT_EQ(ParseStorageLocation(c.text, parts, path), c.kind) << c.text;
    EXPECT_EQ(parts, c.parts) << c.text;
    EXPECT_EQ(path, c.path) << c.text;
  }
  const StorageLocation local = ParseLocalLocation(L"local:f/n?path=p");
  EXPECT_EQ(local.folder + L' ' + local.name + L' ' + local.path, L"f n p");
  EXPECT_EQ(ParseLocalLocation(L"layout:f/n?path=p").path, L"");
}

TEST(StorageLocation, AcceptsExactlyItsGrammar) {
  constexpr wchar_t kGrammar[] =
      L"temp:.+|local:(?:.+/)?[^/^?]+(?:[?]path=.+)?|layout:[^/]+(?:/.+)?[?]path=.+";
  std::vector<std::wstring> texts = {L"temp:", L"local:", L"layout:"};
  for (std::size_t i = 0; i < 5000; ++i) {
    const std::wstring text = texts[i];
    ASSERT_EQ(IsStorageLocation(text), MatchesPattern(text, kGrammar)) << text;
    for (const wchar_t* piece : {L"a", L"/", L"^", L"?", L"?path="}) texts.push_back(text + piece);
  }
}

TEST(Pattern, MatchesTheWholeText) {
  const struct {
    const wchar_t *text, *pattern;
    bool expected;
  } cases[] = {{L"DI::String", L"DI::String", true},
               {L"DI::Strings", L"DI::String", false},
               {L"Gui::", L"Gui::.*", true},
               {L"Gui::Text", L"Gui::.*", true},
               {L"xGui::Text", L"Gui::.*", false},
               {L"abc", L"a.c", true},
               {L"abc", L"[b]", false},
               {L"a..", L"a\\.*", true},
               {L"ab", L"a\\.*", false},
               {L"a", L"a|b.*", true},
               {L"xdll", L"[^/]*.(dll|exe)$", true},
               {L"X.DLL", L"[^/]*.(dll|exe)$", false}};
  for (const auto& c : cases)
    EXPECT_EQ(MatchesPattern(c.text, c.pattern), c.expected) << c.text << " " << c.pattern;

  EXPECT_THROW(MatchesPattern(L"a", L"(a"), std::runtime_error);
  EXPECT_TRUE(MatchesPattern(L"a", L"(a)"));  // The failure has not kept the lock.
}

TEST(Pattern, SplitsAPathAtItsLastBackslash) {
  const auto split = MatchPathSplitPattern(LR"(C:\dir\file.dll)");
  ASSERT_TRUE(split);
  EXPECT_EQ(split->first, LR"(C:\dir)");
  EXPECT_EQ(split->second, L"file.dll");
  for (const wchar_t* path : {L"file.dll", L"\\file.dll", L"a\\b\\"})
    EXPECT_FALSE(MatchPathSplitPattern(path)) << path;
}

}  // namespace
}  // namespace vasko
