#include "common/util/numbers.h"

#include "common/util/win32.h"

#include <gtest/gtest.h>

#include <set>

#include "common/util/random_text.h"
#include "tests/support/swapped_import.h"

namespace vasko {
namespace {

int WINAPI AnswerComma(LCID, LCTYPE, wchar_t* out, int size) {
  if (size >= 2) lstrcpyW(out, L",");
  return 2;
}

int WINAPI AnswerNothing(LCID, LCTYPE, wchar_t*, int) { return 0; }

TEST(ScaledInt, ReadsAndRoundsHalfAwayFromZero) {
  const SwappedImport<decltype(GetLocaleInfoW)> swapped("GetLocaleInfoW", AnswerComma);
  const struct {
    const wchar_t* text;
    unsigned decimals;
    std::int32_t expected;
  } cases[] = {{L"1,5", 2, 150},
               {L" +1.5mm", 2, 150},
               {L"1,5,7", 1, 15},
               {L"0.125", 2, 13},
               {L"-,125", 2, -13},
               {L"1.45", 1, 15},
               {L"2e2", 0, 200},
               {L"", 2, 0},
               {L"--1", 0, 0},
               {L"inf", 0, 0},
               {L"1e-999", 0, 0},
               {L"2147483647", 0, INT32_MAX},
               {L"2147483648", 0, INT32_MIN},
               {L"1e999", 0, INT32_MIN},
               {L"1", UINT32_MAX, INT32_MIN}};
  for (const auto& c : cases) EXPECT_EQ(TextToScaledInt(c.text, c.decimals), c.expected) << c.text;
}

TEST(ScaledInt, PrintsWithTheUsersSeparator) {
  const SwappedImport<decltype(GetLocaleInfoW)> swapped("GetLocaleInfoW", AnswerComma);
  const struct {
    std::int32_t value;
    unsigned decimals;
    const wchar_t* expected;
  } cases[] = {{1234, 2, L"12,34"}, {-5, 2, L"-0,05"}, {50, 2, L"0,50"},
               {0, 1, L"0,0"},      {7, 0, L"7"},      {INT32_MIN, 1, L"-214748364,8"}};
  for (const auto& c : cases) EXPECT_EQ(ScaledIntToText(c.value, c.decimals), c.expected);
}

TEST(ScaledInt, FallsBackToThePoint) {
  const SwappedImport<decltype(GetLocaleInfoW)> swapped("GetLocaleInfoW", AnswerNothing);
  EXPECT_EQ(TextToScaledInt(L"1,5", 2), 100);
  EXPECT_EQ(ScaledIntToText(15, 1), L"1.5");
}

TEST(Base36, HasNoLeadingZeros) {
  EXPECT_EQ(ToBase36(0), L"");
  EXPECT_EQ(ToBase36(36), L"10");
  EXPECT_EQ(ToBase36(UINT32_MAX), L"1z141z3");
}

TEST(RandomText, DrawsDifferentShortNames) {
  RandomTextGenerator generator;
  std::set<std::wstring> names;
  for (int i = 0; i < 100; ++i) names.insert(generator.RandomText());
  EXPECT_GT(names.size(), 95u);
  for (const std::wstring& name : names) EXPECT_LE(name.size(), 6u);
}

}  // namespace
}  // namespace vasko
