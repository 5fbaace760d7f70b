// The objects through which element builders reach the screen that they build.
#pragma once

#include "common/util/win32.h"

#include <memory>
#include <utility>
#include <vector>

#include "container/di_container.h"
#include "gui/components/component_site.h"
#include "screen/screen_params.h"

namespace vasko {

class InputValidator;
class ScreenModel;

// Keeps no part alive: an accessor answers empty once its part is gone.
class ScreenContext : public DIProduct {
 public:
  ScreenContext(HWND window, ScreenParams params, std::weak_ptr<ScreenModel> model,
                std::weak_ptr<InputValidator> validator, std::weak_ptr<ControlIdPool> id_pool)
      : window_(window),
        params_(std::move(params)),
        model_(std::move(model)),
        validator_(std::move(validator)),
        id_pool_(std::move(id_pool)) {}

  HWND GetWindow() const { return window_; }
  // What the host lent the job; these outlive every screen.
  PrinterHandleIF* GetDriver() const { return params_.driver; }
  PrintDatabasesIF* GetDatabases() const { return params_.databases; }
  CriticalSectionLock* GetHostLock() const { return params_.host_lock; }
  bool IsRightToLeft() const { return params_.right_to_left; }
  std::shared_ptr<ScreenModel> GetScreenModel() const { return model_.lock(); }
  std::shared_ptr<InputValidator> GetInputValidator() const { return validator_.lock(); }
  std::shared_ptr<ControlIdPool> GetControlIdPool() const { return id_pool_.lock(); }
  std::shared_ptr<DIContainerRepository> GetRepository() const { return params_.repository.lock(); }
  std::shared_ptr<LocalStorage> GetLocalStorage() const { return params_.local_storage.lock(); }
  std::shared_ptr<DriverInfo> GetDriverInfo() const { return params_.driver_info.lock(); }
  std::shared_ptr<ComponentSet> GetComponentSet() const { return params_.shared_component_set.lock(); }
  std::shared_ptr<StringFeatureValues> GetStringFeatureValues() const { return params_.string_values.lock(); }
  std::shared_ptr<ShortcutBinding> GetShortcutBinding() const { return params_.shortcut_binding.lock(); }

  // For a screen inside this one.
  ScreenParams MakeScreenParams() const { return params_; }
  // For the creators of this screen's components.
  ComponentSite MakeComponentSite() const {
    return {window_, GetControlIdPool(), GetDatabases(), GetLocalStorage(), IsRightToLeft()};
  }

 private:
  HWND window_;
  ScreenParams params_;
  std::weak_ptr<ScreenModel> model_;
  std::weak_ptr<InputValidator> validator_;
  std::weak_ptr<ControlIdPool> id_pool_;
};

// Every element gets this as its "application": the context, and the objects registered before it.
struct Application : DIProduct {
  Application(std::shared_ptr<ScreenContext> screen_context, std::vector<NamedObject> named_objects)
      : context(std::move(screen_context)), objects(std::move(named_objects)) {}

  const std::shared_ptr<ScreenContext> context;
  const std::vector<NamedObject> objects;
};

}  // namespace vasko
