// The sample core as tests use it.
#include "tests/support/test_host.h"

#include <gtest/gtest.h>

namespace vasko {

TestHost::TestHost(const std::string& features) { caps.Load(features); }

TestHost::~TestHost() {
  EXPECT_EQ(log.LoanFaults(), std::vector<std::wstring>());
  EXPECT_FALSE(IsLockHeld());
}

void TestHost::FailIn(std::string operation, void (*fail)()) {
  log.on_call = [=](std::string_view called) {
    if (called == operation) fail();
  };
}

void ProcessorFault() {
  volatile int* volatile nowhere = nullptr;
  *nowhere = 0;
}

void RaiseStructuredException() { RaiseException(0xE06D7363, EXCEPTION_NONCONTINUABLE, 0, nullptr); }

}  // namespace vasko
