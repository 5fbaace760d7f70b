// Packing the job's values into a stored block.
#include "common/storage/serialize.h"

#include <gtest/gtest.h>

#include "common/storage/compression.h"
#include "common/storage/stream_access.h"
#include "common/system/file_util.h"
#include "tests/support/test_host.h"
#include "tests/support/test_module.h"

namespace vasko {
namespace {

class SerializeValues : public testing::Test {
 protected:
  void Ship(const Files& archive, std::uint16_t second = 0) {
    WriteZip(module_.ArchivePath(), archive);
    ASSERT_TRUE(FileUtil::SetTimes(module_.ArchivePath(), {2024, 5, 6, 7, 8, second}));
  }
  void ShipFilter(const std::string& filter, std::uint16_t second = 0) {
    Ship({{"metadata/config/stream_filter.json", filter}}, second);
  }
  std::unique_ptr<Serialize> Create() {
    return Serialize::Create(module_.Get(), &host_.lock, &host_.printer, &host_.caps);
  }
  std::string WrittenText() {
    const auto serialize = Create();
    Bytes block;
    if (!serialize || !serialize->Write(block)) return "failed";
    return std::string(AsText(DecompressBytes(block).value()));
  }

  TestHost host_{R"({"a": "1", "b": "q\"/\n\u00e4", "c": "3", "d": ""})"};
  TestPrinter printer_{host_};
  TestModule module_;
};

TEST_F(SerializeValues, WritesTheJobCodeValuesInTheOrderOfTheFeatures) {
  ShipFilter(R"({"jobcode": ["d", "c", "b", "unknown", 5, ""], "device": ["a", "b"], "later": ["c"]})");
  EXPECT_EQ(WrittenText(), "{\"b\":\"q\\\"\\/\\n\xC3\xA4\",\"d\":\"\"}");
}

TEST_F(SerializeValues, ReadsBackANameThatNeedsEscapes) {
  const std::wstring name = L"say \"hi\"\\";
  host_.caps.Load(R"({"say \"hi\"\\": "there"})");
  ShipFilter(R"({"jobcode": ["a", "say \"hi\"\\"]})");
  const auto serialize = Create();
  Bytes block;
  ASSERT_TRUE(serialize && serialize->Write(block));
  const auto stored = StreamAccess::Create(&block);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->GetString(name), L"there");
  EXPECT_EQ(stored->GetString(L"a"), L"1");
}

TEST_F(SerializeValues, LeavesOutAFeatureWithoutAValue) {
  ShipFilter(R"({"jobcode": ["a", "valueless"]})");
  // The list is the host's own, and a real host may list what it cannot answer.
  const NameListNode last{0, nullptr, L"valueless"};
  auto* first = const_cast<NameListNode*>(host_.caps.GetFeatureNames());
  first->next = &last;
  EXPECT_EQ(WrittenText(), R"({"a":"1"})");
  first->name = nullptr;
  EXPECT_EQ(WrittenText(), "{}");
}

TEST_F(SerializeValues, LeavesTheBlockAloneWhenNoFeatureIsSelected) {
  ShipFilter(R"({"jobcode": ["unknown"]})");
  const auto serialize = Create();
  ASSERT_TRUE(serialize);
  Bytes empty, earlier = {1, 2};
  EXPECT_FALSE(serialize->Write(empty));
  EXPECT_TRUE(serialize->Write(earlier));
  EXPECT_EQ(earlier, (Bytes{1, 2}));
}

TEST_F(SerializeValues, UsesTheCachedFilterUntilTheArchivesTimeChanges) {
  ShipFilter(R"({"jobcode": ["a"]})");
  EXPECT_EQ(WrittenText(), R"({"a":"1"})");
  ShipFilter(R"({"jobcode": ["c"]})");
  EXPECT_EQ(WrittenText(), R"({"a":"1"})");
  ShipFilter(R"({"jobcode": ["c"]})", /*second=*/1);
  EXPECT_EQ(WrittenText(), R"({"c":"3"})");
}

TEST_F(SerializeValues, NeedsAFilterThatNamesAValue) {
  EXPECT_FALSE(Create());
  Ship({{"other.json", "{}"}});
  EXPECT_FALSE(Create());
  ShipFilter(R"({"jobcode": [""]})", /*second=*/1);
  EXPECT_FALSE(Create());
}

TEST_F(SerializeValues, FailsQuietlyWhenTheHostFaults) {
  ShipFilter(R"({"jobcode": ["a"]})");
  for (const char* operation : {"GetDriverName", "GetFeatureNames", "GetValue"}) {
    host_.FailIn(operation, ProcessorFault);
    EXPECT_EQ(WrittenText(), "failed") << operation;
  }
}

}  // namespace
}  // namespace vasko
