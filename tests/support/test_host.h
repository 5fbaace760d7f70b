// The sample core as tests use it.
#pragma once

#include <string>

#include "sample/core/host.h"
#include "tests/support/test_printer.h"

namespace vasko {

// When it goes, it fails the test unless all that it lent was given back, once, and its lock is free.
class TestHost : public sample::Host {
 public:
  // The features are a JSON object in the form of sample/core/feature.h.
  explicit TestHost(const std::string& features = "{}");
  ~TestHost();

  // From now on the named operation ("GetValue") calls `fail`.
  void FailIn(std::string operation, void (*fail)());
};

// Two ways for foreign code to fail.
void ProcessorFault();
void RaiseStructuredException();

}  // namespace vasko
