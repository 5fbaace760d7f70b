#include "common/system/json_helper.h"

#include <gtest/gtest.h>

#include "common/system/file_access.h"
#include "common/util/json_access.h"
#include "tests/support/scratch.h"
#include "tests/support/swapped_import.h"

namespace vasko {
namespace {

using namespace std::literals;

std::vector<std::wstring> debugger_output;
void WINAPI RecordOutput(const wchar_t* text) { debugger_output.push_back(text); }

TEST(JsonHelper, LoadsAFileUpToItsFirstZero) {
  const ScratchFolder folder;
  const std::wstring path = folder.Path(L"a.json");
  LocalFileAccess files;
  EXPECT_FALSE(JsonHelper::Load(&files, path));

  ASSERT_TRUE(files.Write(path, AsBytes("// note\n{\"a\": 1}"sv)));
  EXPECT_FALSE(JsonHelper::Load(nullptr, path));
  const auto document = JsonHelper::Load(&files, path);
  ASSERT_TRUE(document);
  EXPECT_EQ(JsonGetInt(document->GetValue(), L"a"), 1);
  EXPECT_TRUE(document->GetValue().hasComment(Json::commentBefore));

  ASSERT_TRUE(files.Write(path, AsBytes("\0{broken"sv)));
  const auto empty = JsonHelper::Load(&files, path);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->GetValue().isNull());
}

TEST(JsonHelper, ReportsASyntaxErrorToTheDebugger) {
  const SwappedImport<decltype(OutputDebugStringW)> swapped("OutputDebugStringW", RecordOutput);
  EXPECT_FALSE(JsonHelper::FromBytes({}, L"nothing"));
  EXPECT_TRUE(JsonHelper::FromBytes(AsBytes("[1]"), L"good"));
  EXPECT_FALSE(JsonHelper::FromBytes(AsBytes("[1,\0 2]"sv), L"bad"));
  ASSERT_EQ(debugger_output.size(), 1u);
  EXPECT_TRUE(
      debugger_output[0].starts_with(L"Json File Parse error!\r\nFileName = bad\r\nMessage = * Line 1"));
  EXPECT_TRUE(debugger_output[0].ends_with(L"\r\n"));
}

}  // namespace
}  // namespace vasko
