// Joining paths, and keeping names inside a folder.
#include "common/system/path_text.h"

#include "common/util/win32.h"

#include <gtest/gtest.h>

namespace vasko {
namespace {

using namespace std::string_view_literals;

TEST(PathText, ResolvesRelativePaths) {
  const struct {
    const wchar_t *base, *relative, *expected;
  } cases[] = {{L"C:\\mods", L"lib\\..\\x.lua", L"C:\\mods\\x.lua"},
               {L"C:\\mods\\", L"a/b/", L"C:/mods/a/b/"},
               {L"C:/mods/lib/", L".\\..\\x\\", L"C:\\mods\\x\\"},
               {L"C:\\mods", L"/x/y", L"x/y"},
               {L"C:\\mods", L"\\x\\..\\y", L"x\\..\\y"},
               {L"a", L"../../../b//c", L"b//c"},
               {L"C:\\mods", L"", L"C:\\mods\\"},
               {L"", L"", L""},
               {L"a\\", L"..\\", L""}};
  for (const auto& c : cases) EXPECT_EQ(ResolvePath(c.base, c.relative), c.expected) << c.relative;
}

TEST(StaysInsideFolder, AcceptsOrdinaryNames) {
  for (const auto name : {L"", L"a.json", L"gui/img\\a.bmp", L"/a", L"a\\\\b\\", L"./a", L"a/../b", L"..a",
                          L"a..b", L"console.json", L"com10", L"x.nul"}) {
    EXPECT_TRUE(StaysInsideFolder(name)) << name;
  }
}

TEST(StaysInsideFolder, RefusesWaysOut) {
  for (const auto name : {L".."sv, L"../a"sv, L"\\..\\a"sv, L"a/..\\../b"sv, L"a//../../b"sv, L"./../a"sv,
                          L"../folder/a"sv, L".. \\a"sv, L".../../a"sv, L"..\0.json"sv, L"C:\\a"sv, L"C:a"sv,
                          L"a.json:stream"sv, L"NUL"sv, L"a\\con.json"sv, L"Lpt1 .txt"sv}) {
    EXPECT_FALSE(StaysInsideFolder(name)) << std::wstring(name);
  }
}

TEST(IsFullPath, WantsADriveOrAServerAndTheRoot) {
  for (const auto path : {L"C:\\", L"z:/a", L"\\\\server\\share\\a", L"//server/share", L"\\\\?\\C:\\a"}) {
    EXPECT_TRUE(IsFullPath(path)) << path;
  }
  for (const auto path : {L"", L"a\\b", L"\\QORVA_DRV\\a", L"/a", L"C:", L"C:a", L"1:\\a", L".\\a"}) {
    EXPECT_FALSE(IsFullPath(path)) << path;
  }
}

TEST(StaysInsideFolder, AgreesWithWindowsOnEveryShortName) {
  constexpr auto kAlphabet = L"a. \\/"sv;
  const std::wstring folder = L"C:\\outer\\inner\\";
  std::vector<std::wstring> names = {L""};
  for (std::size_t i = 0; names[i].size() < 6; ++i) {
    for (const wchar_t character : kAlphabet) names.push_back(names[i] + character);
  }
  for (const std::wstring& name : names) {
    if (!StaysInsideFolder(name)) continue;
    wchar_t full[MAX_PATH];
    ASSERT_NE(GetFullPathNameW((folder + name).c_str(), MAX_PATH, full, nullptr), 0u);
    ASSERT_TRUE(EnsureTrailingChar(full, L'\\').starts_with(folder)) << name;
  }
}

}  // namespace
}  // namespace vasko
