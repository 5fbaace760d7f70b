// What every component creator needs from the screen that the component is for.
#pragma once

#include "common/util/win32.h"

#include <memory>

namespace vasko {

class ControlIdPool;
class LocalStorage;
class PrintDatabasesIF;

// Any member may be empty: ComponentSite{window} is the site of a component without id, wording or images.
struct ComponentSite {
  HWND parent_window = nullptr;
  std::shared_ptr<ControlIdPool> id_pool = nullptr;
  PrintDatabasesIF* databases = nullptr;
  // Where images are read.
  std::shared_ptr<LocalStorage> local_storage = nullptr;
  bool right_to_left = false;
};

}  // namespace vasko
