#include "gui/control_id_pool.h"

#include <gtest/gtest.h>

namespace vasko {
namespace {

TEST(ControlIdPool, ReusesTheLatestIdFirstAndEndsInTheFallback) {
  ControlIdPool pool;
  for (int id = 1000; id <= 32767; ++id) ASSERT_EQ(pool.Take(), id);
  for (const WORD id : {1005, 999, 1003, 32768, 65535}) pool.GiveBack(id);
  for (const WORD id : {1003, 1005, 65535, 65535}) EXPECT_EQ(pool.Take(), id);
}

}  // namespace
}  // namespace vasko
