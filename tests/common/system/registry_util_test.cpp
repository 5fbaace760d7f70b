// Registry access, below a scratch key.
#include "common/system/registry_util.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/util/unique_handle.h"
#include "tests/support/scratch.h"

namespace vasko {
namespace {

using namespace RegistryUtil;

class RegistryUtilTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, path_.c_str(), &root_), ERROR_SUCCESS); }
  void TearDown() override {
    RegCloseKey(root_);
    RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
  }

  bool HasKey(const wchar_t* sub_key) const {
    UniqueKey key;
    return RegOpenKeyExW(root_, sub_key, 0, KEY_READ, key.Put()) == ERROR_SUCCESS;
  }

  const std::wstring path_ = UniqueName(L"Software\\VaskoTest");
  HKEY root_ = nullptr;
};

TEST_F(RegistryUtilTest, ReadsOnlyItsOwnType) {
  ASSERT_TRUE(WriteDword(root_, L"a\\b", L"number", 0x80000001));
  ASSERT_TRUE(WriteString(root_, L"a\\b", L"text", L"hi"));
  ASSERT_TRUE(WriteBinary(root_, L"a\\b", L"block", Bytes{1, 0, 2, 0}));

  EXPECT_EQ(ReadDword(root_, L"a\\b", L"number"), 0x80000001);
  EXPECT_EQ(ReadString(root_, L"a\\b", L"text"), L"hi");
  EXPECT_EQ(ReadBinary(root_, L"a\\b", L"block"), (Bytes{1, 0, 2, 0}));
  EXPECT_FALSE(ReadDword(root_, L"a\\b", L"text"));
  EXPECT_FALSE(ReadString(root_, L"a\\b", L"block"));
  EXPECT_FALSE(ReadBinary(root_, L"a\\b", L"number"));

  auto names = EnumValueNames(root_, L"a\\b");
  std::ranges::sort(names);
  EXPECT_EQ(names, (std::vector<std::wstring>{L"block", L"number", L"text"}));
  EXPECT_TRUE(DeleteValue(root_, L"a\\b", L"text"));
  EXPECT_FALSE(DeleteValue(root_, L"a\\b", L"text"));
}

TEST_F(RegistryUtilTest, StoresTextWithoutItsNulAndReadsBothForms) {
  ASSERT_TRUE(WriteString(root_, L"key", L"ours", L"abc"));
  UniqueKey key;
  ASSERT_EQ(RegOpenKeyExW(root_, L"key", 0, KEY_ALL_ACCESS, key.Put()), ERROR_SUCCESS);
  DWORD size = 0;
  RegQueryValueExW(key.Get(), L"ours", nullptr, nullptr, nullptr, &size);
  EXPECT_EQ(size, 6u);

  RegSetKeyValueW(root_, L"key", L"theirs", REG_SZ, L"abc\0rest", 18);
  EXPECT_EQ(ReadString(root_, L"key", L"theirs"), L"abc");
  ASSERT_TRUE(WriteString(root_, L"key", L"empty", L""));
  EXPECT_FALSE(ReadString(root_, L"key", L"empty"));
}

TEST_F(RegistryUtilTest, RefusesAnEmptyBlockAndTheRootItself) {
  EXPECT_FALSE(WriteBinary(root_, L"key", L"name", {}));
  EXPECT_FALSE(HasKey(L"key"));

  ASSERT_TRUE(WriteDword(HKEY_CURRENT_USER, path_, L"name", 1));
  EXPECT_FALSE(WriteDword(root_, L"", L"name", 2));
  EXPECT_FALSE(ReadDword(root_, L"", L"name"));
  EXPECT_FALSE(DeleteValue(root_, L"", L"name"));
  EXPECT_FALSE(DeleteKey(root_, L""));
  EXPECT_FALSE(DeleteKeyTree(root_, L""));
  EXPECT_EQ(ReadDword(HKEY_CURRENT_USER, path_, L"name"), 1u);
}

TEST_F(RegistryUtilTest, DeletesAWholeTree) {
  for (const auto key : {L"top\\a\\deep", L"top\\b", L"top\\c\\a rather longer name", L"topmost"}) {
    ASSERT_TRUE(WriteDword(root_, key, L"name", 1));
  }
  EXPECT_FALSE(DeleteKey(root_, L"top"));
  EXPECT_TRUE(DeleteKeyTree(root_, L"top"));
  EXPECT_FALSE(HasKey(L"top"));
  EXPECT_TRUE(HasKey(L"topmost"));
  EXPECT_FALSE(DeleteKeyTree(root_, L"top"));
}

}  // namespace
}  // namespace vasko
