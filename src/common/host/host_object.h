// What makes a class of ours match an object of the host, which Microsoft's compiler builds.
//
// Both compilers keep the table pointer first, pass the object in ECX and let the callee remove the
// arguments. They part in three places, so every host interface
//  - has no virtual destructor (GCC gives it two slots) and no overloads, and fills unused slots by hand;
//  - answers a truth value as HostBool;
//  - answers a record through a pointer that is its first argument.
//
// The virtual functions are private. Callers go through the public ones, which throw StructuredException when
// the host faults or throws.
#pragma once

#include <cstdint>

#include "common/util/fault_trap.h"

namespace vasko {

// Only AL counts; the rest of EAX is whatever the host left there.
using HostBool = std::uint8_t;

class HostObject {
 public:
  HostObject(const HostObject&) = delete;
  HostObject& operator=(const HostObject&) = delete;

 protected:
  HostObject() = default;
  ~HostObject() = default;

 private:
  // The host's destructor. We never delete what the host made.
  virtual void Slot0() {}
};

}  // namespace vasko
