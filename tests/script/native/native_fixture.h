// A script state with the Native module, for tables of Lua code.
#pragma once

#include <gtest/gtest.h>

#include "script/native/native_module.h"
#include "tests/script/script_fixture.h"

namespace vasko {

inline constexpr char kNoMatch[] = "error: No matching overload";

class NativeTest : public testing::Test, protected ScriptFixture {
 protected:
  NativeTest() {
    RegisterNativeModule(State());
    EXPECT_EQ(Eval(R"lua(
      Memory, Struct, Dll, ByteStream = Native.Memory, Native.Struct, Native.Dll, Native.ByteStream

      function hex(block)
        local digits, cursor = '', block:ptr(1)
        for i = 1, block:size() do
          digits = digits .. ('%02x'):format(cursor:memory():as_byte())
          cursor:move(1)
        end
        return digits
      end

      -- Collects, then takes the freed memory and scribbles over it.
      function churn()
        for round = 1, 3 do collectgarbage() end
        litter = {}
        for i = 1, 600 do litter[i] = Memory(i % 64 + 1):copy_string(('#'):rep(64)) end
      end)lua"),
              "");
  }
};

}  // namespace vasko
