#include "common/host/capabilities.h"

#include <gtest/gtest.h>

#include "common/host/borrowed.h"
#include "sample/core/capabilities.h"

namespace vasko {
namespace {

class CapabilityHelpers : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(log_.LoanFaults(), std::vector<std::wstring>()); }

  sample::CallLog log_;
  sample::Capabilities caps_{log_};
};

TEST_F(CapabilityHelpers, ListAPickOnesOptions) {
  using Names = std::vector<std::wstring>;
  caps_.Load(R"({"sides": {"type": "pickone", "options": ["z", {"name": "off", "disabled": true}, "a"]},
                 "copies": {"type": "range", "min": 1, "max": 9}})");
  const auto sides = BorrowFeature(&caps_, L"sides");
  EXPECT_EQ(GetPickOneElementNames(sides.get(), false), (Names{L"z", L"off", L"a"}));
  EXPECT_EQ(GetPickOneElementNames(sides.get(), true), (Names{L"z", L"a"}));
  EXPECT_EQ(GetPickOneElementNames(BorrowFeature(&caps_, L"copies").get(), false), Names());
  EXPECT_EQ(GetPickOneElementNames(nullptr, false), Names());
}

TEST_F(CapabilityHelpers, FindTheSynchroCutSize) {
  EXPECT_TRUE(IsSynchroCutName(L"roll_synchrocut_1"));
  EXPECT_FALSE(IsSynchroCutName(L"SynchroCut"));
  EXPECT_FALSE(IsSynchroCutName(nullptr));

  PaperPair size{1, 2};
  EXPECT_FALSE(GetSynchroCutMaxSize(&size, &caps_, false));
  caps_.Load(R"({"synchrocut_setmaxcutsize": "", "synchrocut_maxcutsize_inch": "no range",
                 "synchrocut_maxcutsize_mm": {"type": "range", "min": 1, "max": 900}})");
  const struct {
    const wchar_t* setting;
    bool inch, applies;
    int height;
  } cases[] = {{L"on", false, true, 2},
               {L"off", false, true, 900},
               {L"off", true, false, 2},
               {L"Off", false, false, 2}};
  for (const auto& c : cases) {
    caps_[L"synchrocut_setmaxcutsize"].value = c.setting;
    size = {1, 2};
    EXPECT_EQ(GetSynchroCutMaxSize(&size, &caps_, c.inch), c.applies) << c.setting;
    EXPECT_EQ(size.x, 1);
    EXPECT_EQ(size.y, c.height) << c.setting;
  }
}

}  // namespace
}  // namespace vasko
