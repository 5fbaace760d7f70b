// The entry point of every test program.
#include "common/util/win32.h"

#include <gtest/gtest.h>

#include "common/system/module_instance.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The test program stands where the library's own module would.
  vasko::SetModuleInstance(GetModuleHandleW(nullptr));
  // A dialog that opens under the pointer gets mouse messages that no test sent, and only now and then: a
  // rich edit box then loads its cursors, for example. So the pointer waits in a corner where no dialog goes.
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  return RUN_ALL_TESTS();
}
