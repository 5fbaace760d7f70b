// The entry point of every test program.
#include "common/util/win32.h"

#include <gtest/gtest.h>

#include "common/system/module_instance.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The test program stands where the library's own module would.
  vasko::SetModuleInstance(GetModuleHandleW(nullptr));
  return RUN_ALL_TESTS();
}
