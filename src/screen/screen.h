// The base of every window that shows a layout.
#pragma once

#include "common/util/win32.h"

#include <memory>
#include <string>
#include <vector>

#include "container/di_product.h"
#include "gui/screen_if.h"
#include "screen/screen_params.h"

namespace vasko {

class ControlIdPool;
class DIContainer;
class GuiContainer;
class InputValidator;
class ResourceLocator;
class ScreenContext;
class ScreenModel;

// Always owned by a shared pointer. Its model, validator and components exist from OnInitScreen to
// ReleaseScreen, and every operation skips what is missing. Most operations include the attached sub-screen.
class Screen : public ScreenIF, public DIProduct, public std::enable_shared_from_this<Screen> {
 public:
  class Dialog;
  class SubScreen;

  ~Screen() override = default;

  // True when the message was handled, with the answer in `result`.
  bool HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);

  // False when the screen stays open.
  virtual bool OnOk() = 0;
  virtual void OnCancel() = 0;
  // As when the user closes the window.
  virtual void Close() = 0;

  // Commits this screen's values, then runs another screen over it. See OpenScreenByName.
  void OpenScreen(const std::wstring& name);

  // Shows the help page of the sub-screen, else of this screen.
  void ShowHelp();

  bool Validate(bool show_messages);
  // Commits the string features to the host.
  void SaveModel(bool notify);
  // Puts the features shown back to their defaults.
  void ResetModel();
  // Applies the preset "default". Does nothing on a screen without presets.
  void RestoreDefaults();
  // Follows a change of the printer model.
  void SyncModel();
  // Has the components show the model's values.
  void UpdateViews();
  // Has the components commit what the user is still typing.
  void RefreshView();
  void DisableAll();
  void ApplyPropertySheet();

  // These two keep the first that they are given.
  void AttachSubScreen(const std::shared_ptr<Screen>& child);
  void SetScreenComponentSet(const std::shared_ptr<ComponentSet>& set);
  void SetSharedComponentSet(const std::shared_ptr<ComponentSet>& set);

  // Has the components drop the layout's colours in high contrast, and take them again after it.
  void FollowContrastSetting();
  void EnableThemeTexture();
  bool IsThemeTextureEnabled() const { return theme_texture_; }
  // Calls come in pairs: one locks, the next unlocks, whatever the argument.
  void LockRedraw(bool lock) override;

  // The name of the layout.
  const std::wstring& GetName() const { return name_; }
  HWND GetHwnd() const { return window_; }
  // Empty when the window is none of this screen's components.
  virtual std::wstring GetComponentNameAt(HWND child) const;

 protected:
  // The screen is known to its layout's elements under `class_name`.
  Screen(std::wstring name, const ScreenParams& params, std::wstring class_name);

  // OnInitScreen, after which the components get their windows and show their values.
  virtual void OnInitDialog(HWND window);
  // Builds the model, the validator and the components, whose windows come with the root's RefreshText.
  // Does nothing without a repository or an id pool, or when they are built already.
  virtual void OnInitScreen(HWND window);
  void ReleaseScreen();
  // The subclass's own handling, asked before the components.
  virtual bool OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) = 0;
  // The owner of the screens that OpenScreen runs.
  virtual HWND GetOwnerForScreens() const { return window_; }

  // While suspended, HandleMessage handles nothing.
  void SetSuspended(bool suspended) { suspended_ = suspended; }
  ScreenParams MakeScreenParams() const;

  PrinterHandleIF* const driver_;
  PrintDatabasesIF* const databases_;
  CriticalSectionLock* const host_lock_;
  const std::shared_ptr<DriverInfo> driver_info_;
  const std::shared_ptr<StringFeatureValues> string_values_;
  const std::shared_ptr<LocalStorage> local_storage_;
  const std::shared_ptr<ShortcutBinding> shortcut_binding_;
  const bool right_to_left_;

  std::wstring name_;
  HWND window_ = nullptr;
  // The screens of the whole job, and this screen with its sub-screens.
  std::shared_ptr<ComponentSet> shared_component_set_;
  std::shared_ptr<ComponentSet> screen_component_set_;
  std::shared_ptr<ControlIdPool> id_pool_;

  // The window may be destroyed, and these released, during any call that can run a message loop: make such
  // calls on a copy of the pointer.
  std::shared_ptr<ScreenModel> model_;
  std::shared_ptr<InputValidator> validator_;
  std::shared_ptr<GuiContainer> root_;
  std::shared_ptr<ResourceLocator> resource_locator_;
  std::shared_ptr<Screen> sub_screen_;

 private:
  void QueueInvalidRect(const RECT& rect, bool erase) override;
  void InvalidateContainerAreas() override;
  void FlushInvalidRects();

  void OnPaint(HWND window);
  void OnHelp(HWND control);
  void OnDestroy();

  std::shared_ptr<ScreenContext> actCreateScreenContext() const;
  void BuildComponents(DIContainerRepository& repository);

  const std::wstring class_name_;
  const std::weak_ptr<DIContainerRepository> repository_;
  std::weak_ptr<DIContainer> container_;
  bool suspended_ = false;
  bool theme_texture_ = false;
  bool redraw_locked_ = false;
  std::vector<RECT> erase_rects_;
  std::vector<RECT> plain_rects_;
};

}  // namespace vasko
