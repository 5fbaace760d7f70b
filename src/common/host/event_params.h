// What the host hands over with each print event.
#pragma once

#include "common/host/host_object.h"

namespace vasko {

class PrintDatabasesIF;
class ValueProtectorIF;

// The values that travel with the job.
class JobValueStoreIF : public HostObject {
 public:
  void RemoveValue(const wchar_t* name) {
    TrappingFaults([&] { return DoRemoveValue(name); });
  }

 protected:
  ~JobValueStoreIF() = default;

 private:
  virtual void Slot1() {}
  virtual void Slot2() {}
  virtual void DoRemoveValue(const wchar_t* name) = 0;  // 3
};

// Each of the three may be null.
class HookEventParamIF : public HostObject {
 public:
  PrintDatabasesIF* GetPrintDatabases() {
    return TrappingFaults([&] { return DoGetPrintDatabases(); });
  }
  ValueProtectorIF* GetValueProtector() {
    return TrappingFaults([&] { return DoGetValueProtector(); });
  }
  JobValueStoreIF* GetJobValueStore() {
    return TrappingFaults([&] { return DoGetJobValueStore(); });
  }

 protected:
  ~HookEventParamIF() = default;

 private:
  virtual PrintDatabasesIF* DoGetPrintDatabases() = 0;  // 1
  virtual ValueProtectorIF* DoGetValueProtector() = 0;  // 2
  virtual JobValueStoreIF* DoGetJobValueStore() = 0;    // 3
};

}  // namespace vasko
