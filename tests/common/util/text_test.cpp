#include "common/util/text.h"

#include <gtest/gtest.h>

#include "common/util/date_time.h"
#include "common/util/escaped_fields.h"
#include "common/util/page_range.h"

namespace vasko {
namespace {

using Texts = std::vector<std::wstring>;

TEST(Text, SplitsAndKeepsEmptyPieces) {
  EXPECT_EQ(SplitString(L"a::::b::", L"::", false), (Texts{L"a", L"", L"b", L""}));
  EXPECT_EQ(SplitString(L";a;;", L";", true), (Texts{L"", L"a", L""}));
  EXPECT_EQ(SplitString(L"", L";", false), Texts{L""});
  EXPECT_EQ(SplitString(L"", L";", true), Texts{});
  EXPECT_EQ(SplitString(L"a", L"", false), Texts{L"a"});

  using Halves = std::pair<std::wstring, std::wstring>;
  EXPECT_EQ(SplitAtLast(L"a.b.c", L'.'), Halves(L"a.b", L"c"));
  EXPECT_EQ(SplitAtLast(L"abc", L'.'), Halves(L"abc", L""));
}

TEST(Text, Transforms) {
  EXPECT_EQ(ToLower(L"@AZ[\xC9\x130"), L"@az[\xC9\x130");
  EXPECT_EQ(ReplaceChar(L"a.b.", L'.', L'_'), L"a_b_");
  EXPECT_EQ(TruncateAtAnyOf(L"Name\xFF1Ax:y", L":\xFF1A"), L"Name");
  EXPECT_EQ(TruncateAtAnyOf(L"Name", L":\xFF1A"), L"Name");
}

TEST(EscapedFields, AreSplitBeforeTheyAreUnescaped) {
  EXPECT_EQ(SplitEscapedFields(LR"(a\cb\rc\\c:x\yz:end\:;ignored)"),
            (Texts{LR"(a:b;c\c)", L"xz", L"end", L""}));
  EXPECT_EQ(ParseEscapedFieldList(L"a:b;;c\\r:d;"), (std::vector<Texts>{{L"a", L"b"}, {L""}, {L"c;", L"d"}}));
}

TEST(PageRange, NormalisesAndSaysWhatItChanged) {
  const struct {
    const wchar_t *text, *expected;
    int flags;
  } cases[] = {
      {L"5, 1-3, 2", L"1-3, 5", PageRange::kOverlap},
      {L"4,2-6", L"4", PageRange::kOverlap},
      {L" 3 -\t001 ", L"1-3", 0},
      {L"3-4,,,1-2", L"1-2, 3-4", 0},
      {L"999999999,0", L"1, 10", PageRange::kClamped},
      {L"11,12", L"10", PageRange::kClamped | PageRange::kOverlap},
  };
  for (const auto& c : cases) {
    const PageRange range(c.text, 1, 10);
    EXPECT_EQ(range.ToText(), c.expected);
    EXPECT_EQ(range.Flags(), c.flags) << c.text;
  }
  EXPECT_EQ(NormalizePageRanges(L"0-3,2", 0, 10), L"2");
}

TEST(PageRange, OneBadPieceEmptiesTheList) {
  for (const wchar_t* text :
       {L"", L"1,2,", L",1", L"1, ,2", L"1,a", L"1-", L"-1", L"1-2-3", L"1 2", L"0000000001"}) {
    PageRange range(L"4,4", 1, 10);
    EXPECT_EQ(range.Parse(text), PageRange::kMalformed) << text;
    EXPECT_EQ(range.ToText(), L"") << text;
  }
}

TEST(DateTime, KeepsAndPrintsItsSixFields) {
  const DateTime time(SYSTEMTIME{2024, 5, 1, 6, 7, 8, 9, 500});
  EXPECT_EQ(time.ToText(), L"2024-05-06 07:08:09");
  EXPECT_EQ(time.ToCompactText(), L"20240506070809");
  EXPECT_EQ(DateTime(time.ToSystemTime()), time);
  EXPECT_EQ(DateTime().ToText(), L"   0-01-01 00:00:00");
}

}  // namespace
}  // namespace vasko
