#include "common/util/unique_handle.h"

#include <gtest/gtest.h>

#include <vector>

namespace vasko {
namespace {

std::vector<UINT_PTR> closed;

void NoteClosed(HANDLE handle) { closed.push_back(reinterpret_cast<UINT_PTR>(handle)); }

using Owner = UniqueHandle<HANDLE, NoteClosed>;

HANDLE Handle(UINT_PTR value) { return reinterpret_cast<HANDLE>(value); }

TEST(UniqueHandle, ClosesEachHandleOnceWhateverBecomesOfIt) {
  {
    const Owner none(INVALID_HANDLE_VALUE);
    EXPECT_FALSE(none);
    Owner first(Handle(4));
    Owner moved(std::move(first));
    EXPECT_FALSE(first);
    *moved.Put() = Handle(8);
    Owner other(Handle(12));
    other = std::move(moved);
    EXPECT_EQ(other.Get(), Handle(8));
    EXPECT_EQ(Owner(Handle(16)).Release(), Handle(16));
  }
  EXPECT_EQ(closed, (std::vector<UINT_PTR>{4, 12, 8}));
}

}  // namespace
}  // namespace vasko
