// The script module Qore.PrinterDriver: the driver's names, files and spooler data.
#pragma once

#include "common/util/win32.h"

#include <memory>

#include "common/printer/driver_info.h"

struct lua_State;

namespace vasko {

class DriverModule {
 public:
  DriverModule(HINSTANCE module, PrinterHandleIF* driver, CriticalSectionLock* lock)
      : module_(module), driver_(driver), lock_(lock) {}

  // False without the module instance, the driver or the lock. The state then points at this object.
  bool Open(lua_State* state);

 private:
  static int DriverName(lua_State* state, DriverModule& self);
  static int PrinterName(lua_State* state, DriverModule& self);
  static int PrinterData(lua_State* state, DriverModule& self);
  static int ModuleFilePath(lua_State* state, DriverModule& self);
  static int Configuration(lua_State* state, DriverModule& self);

  HINSTANCE module_;
  PrinterHandleIF* driver_;
  CriticalSectionLock* lock_;
  std::unique_ptr<DriverInfo> driver_info_;
};

}  // namespace vasko
