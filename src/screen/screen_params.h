// What one print job hands from screen to screen.
#pragma once

#include <memory>

namespace vasko {

class ComponentSet;
class DIContainerRepository;
class DriverInfo;
class LocalStorage;
class PrintDatabasesIF;
class PrinterHandleIF;
class ShortcutBinding;
class StringFeatureValues;
struct CriticalSectionLock;

// Keeps nothing alive; a screen takes hold of the parts when it is constructed.
struct ScreenParams {
  PrinterHandleIF* driver = nullptr;
  PrintDatabasesIF* databases = nullptr;
  CriticalSectionLock* host_lock = nullptr;
  std::weak_ptr<DriverInfo> driver_info = {};
  std::weak_ptr<DIContainerRepository> repository = {};
  std::weak_ptr<StringFeatureValues> string_values = {};
  std::weak_ptr<ComponentSet> shared_component_set = {};
  std::weak_ptr<LocalStorage> local_storage = {};
  // Empty for a screen without presets.
  std::weak_ptr<ShortcutBinding> shortcut_binding = {};
  bool right_to_left = false;
};

}  // namespace vasko
