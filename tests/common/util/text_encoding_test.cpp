#include "common/util/text_encoding.h"

#include "common/util/win32.h"

#include <gtest/gtest.h>

#include "tests/support/swapped_import.h"

namespace vasko {
namespace {

using namespace std::literals;

LANGID ui_language;
LANGID WINAPI GetChosenLanguage() { return ui_language; }

TEST(Utf8, ConvertsBothWaysAtTheEdgesOfEachForm) {
  const struct {
    std::string_view utf8;
    std::wstring_view wide;
  } cases[] = {{"", L""},
               {"a\0b\x7F"sv, L"a\0b\x7F"sv},
               {"\xC2\x80\xC3\xA9\xDF\xBF", L"\x80\xE9\x7FF"},
               {"\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF", L"\x800\xD7FF\xE000\xFFFF"},
               {"\xF0\x90\x80\x80\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", L"\xD800\xDC00\xD83D\xDE00\xDBFF\xDFFF"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToWide(c.utf8), c.wide);
    EXPECT_EQ(WideToUtf8(c.wide), c.utf8);
  }
}

TEST(Utf8, MalformedTextGivesNothingAtAll) {
  for (const char* bad :
       {"\x80", "\xC0\x80", "\xC1\xBF", "\xE0\x9F\xBF", "\xF0\x8F\xBF\xBF", "\xF8\x88\x80\x80\x80",
        "\xE3\x81", "\xC3(", "\xED\xA0\xBD\xED\xB8\x80", "\xED\xBF\xBF", "\xF4\x90\x80\x80"}) {
    EXPECT_EQ(Utf8ToWide("abc"s + bad), L"") << testing::PrintToString(bad);
  }
  for (const wchar_t* bad : {L"a\xD83D", L"\xD83Dz", L"\xDE00", L"\xDE00\xD83D"}) {
    std::string output = "kept";
    EncodeUtf8(bad, output);
    EXPECT_EQ(output, "kept");
    EXPECT_EQ(WideToUtf8(bad), "");
  }
}

TEST(Utf8, DecodeKeepsToItsBuffer) {
  wchar_t out[] = L"????";
  EXPECT_EQ(DecodeUtf8(-1, 0, "a\xC3\xA9", nullptr, 0), 3);
  EXPECT_EQ(DecodeUtf8(-1, 0, "a\xC3\xA9", nullptr, 3), 0);
  EXPECT_EQ(DecodeUtf8(-1, 0, "a\xC3\xA9", out, 2), 0);
  EXPECT_EQ(DecodeUtf8(-2, 0, "a", out, 4), 0);
  EXPECT_EQ(DecodeUtf8(2, 0, "a\xC3\xA9", out, 4), 0);
  EXPECT_STREQ(out, L"????");
  EXPECT_EQ(DecodeUtf8(3, 0, "a\xC3\xA9", out, 2), 2);
  EXPECT_STREQ(out, L"a\xE9??");
}

TEST(CodePage, ConvertsUpToTheFirstNul) {
  EXPECT_EQ(MultiByteToWide("\x82\xA0z\0x"sv, 932), L"\x3042z");
  EXPECT_EQ(WideToMultiByte(L"\x3042z\0x"sv, 932), "\x82\xA0z");
  EXPECT_EQ(WideToMultiByte(L"\x3042z", 1252), "?z");
  EXPECT_EQ(MultiByteToWide("a", 12345), L"");
  EXPECT_EQ(WideToMultiByte(L"a", 12345), "");
}

TEST(CodePage, FollowsTheInterfaceLanguage) {
  const SwappedImport<decltype(GetUserDefaultUILanguage)> swapped("GetUserDefaultUILanguage",
                                                                  GetChosenLanguage);
  const struct {
    LANGID language;
    unsigned code_page;
  } cases[] = {{1041, 932}, {1037, 862}, {16385, 1256}, {1033, 1252}, {0, 1252}};
  for (const auto& c : cases) {
    ui_language = c.language;
    EXPECT_EQ(GetUiCodePage(), c.code_page) << c.language;
  }
}

TEST(CodePage, TrimsWhatTheEditAdded) {
  const SwappedImport<decltype(GetUserDefaultUILanguage)> swapped("GetUserDefaultUILanguage",
                                                                  GetChosenLanguage);
  ui_language = 1041;
  const struct {
    std::wstring text, previous;
    unsigned limit;
    std::wstring expected;
  } cases[] = {
      {L"abXY", L"ab", 4, L"abXY"},
      {L"abXYZ", L"ab", 4, L"abXY"},
      {L"aXYZb", L"ab", 3, L"aXb"},
      {L"z\x3042\x3044", L"z", 4, L"z\x3042"},
      {L"ab\r\nc", L"abc", 4, L"abc"},
      {L"Xabc", L"abc", 1, L"abc"},
      {L"\nXab", L"ab", 2, L"\nab"},
      {L"ab\xD83D\xDE00", L"ab", 2, L"ab"},
      {L"ab\xD83D\xDE00z", L"\xD83C\xDE00z", 3, L"abz"},  // The shared tail starts inside the pair.
  };
  for (const auto& c : cases) {
    std::wstring text = c.text;
    EXPECT_EQ(TrimToAnsiByteLength(text, c.previous, c.limit), c.text.size() - c.expected.size());
    EXPECT_EQ(text, c.expected);
  }
  // Whether the system counts a pair as one byte or two, no limit may cut it in half.
  for (unsigned limit = 0; limit < 4; ++limit) {
    std::wstring text = L"\xD83D\xDE00\xD83D\xDE00";
    EXPECT_EQ(TrimToAnsiByteLength(text, L"", limit) % 2, 0u);
  }
}

}  // namespace
}  // namespace vasko
