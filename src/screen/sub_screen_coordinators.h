// The three objects that tie a sub-screen to its host and to its scroll bar.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/components/gui_component.h"
#include "gui/views.h"
#include "model/coordinator.h"
#include "screen/sub_screen.h"

namespace vasko {

// Stands for the sub-screen among the host's components, and has no window. It hands on the host's messages
// and painting, and the sub-screen comes and goes with it.
class SubScreenMsgInterceptor : public GuiComponent {
 public:
  static std::shared_ptr<SubScreenMsgInterceptor> Create(const std::wstring& name, HWND host_window,
                                                         std::shared_ptr<Screen::SubScreen> sub_screen);

  bool HandleParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
  void Paint(HDC dc) override;
  void EnterHighContrast() override;
  void LeaveHighContrast() override;
  // The first call creates the sub-screen's windows.
  void Show() override;
  void Conceal() override;
  void SetHidden() override;
  void SetEnabled() override;
  void SetDisabled(bool whole_screen) override;
  std::wstring GetClassName() const override { return L"SubScreenMsgInterceptor"; }

 private:
  SubScreenMsgInterceptor(const std::wstring& name, HWND host_window,
                          std::shared_ptr<Screen::SubScreen> sub_screen);

  HWND CreateControl() override { return nullptr; }
  void UpdateVisibility();

  const std::shared_ptr<Screen::SubScreen> sub_screen_;
  bool windows_created_ = false;
  // IsHidden cannot tell: it holds for every component without a window.
  bool hidden_ = false;
};

// Chooses the layout that a sub-screen shows. A '/' in an item's name stands for a '_' in its layout's.
class SubScreenCoordinator : public Coordinator {
 public:
  static std::shared_ptr<SubScreenCoordinator> Create(const std::wstring& name,
                                                      const std::shared_ptr<ScreenModel>& model,
                                                      HWND page_window,
                                                      std::shared_ptr<Screen::SubScreen> sub_screen,
                                                      std::vector<std::wstring> item_names,
                                                      std::wstring current_name);

  std::wstring GetClassName() const override { return L"SubScreenCoordinator"; }
  void Initialize() override;
  // The user leaves a layout only when its input is valid.
  void OnGuiChanged() override;

  // A list in which the user chooses among the items. The first one given is kept.
  void SetView(const std::shared_ptr<PickOneView>& view);

 private:
  SubScreenCoordinator(const std::wstring& name, const std::shared_ptr<ScreenModel>& model, HWND page_window,
                       std::shared_ptr<Screen::SubScreen> sub_screen, std::vector<std::wstring> item_names,
                       std::wstring current_name);

  void ShowCurrent();

  std::shared_ptr<PickOneView> view_;
  const std::vector<std::wstring> item_names_;
  std::wstring current_name_;
  const std::shared_ptr<Screen::SubScreen> sub_screen_;
};

// Moves the content with the scroll bar.
class Screen::SubScreen::ScrollCoordinator : public Coordinator {
 public:
  static std::shared_ptr<ScrollCoordinator> Create(const std::wstring& name, HWND page_window);

  std::wstring GetClassName() const override { return L"SubScreen::ScrollCoordinator"; }
  void OnGuiChanged() override;

  // The first one given is kept.
  void SetScrollBox(const std::shared_ptr<ScrollBoxComponent>& scroll_box);
  void SetSubScreen(const std::shared_ptr<SubScreen>& sub_screen) { sub_screen_ = sub_screen; }

 private:
  using Coordinator::Coordinator;

  std::shared_ptr<ScrollBoxComponent> scroll_box_;
  std::weak_ptr<SubScreen> sub_screen_;
};

}  // namespace vasko
