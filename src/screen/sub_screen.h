// A screen that fills a rectangle of another screen, its host, and scrolls when its layout is taller.
#pragma once

#include "common/util/win32.h"

#include <memory>
#include <string>

#include "common/util/unique_handle.h"
#include "gui/component_geometry.h"
#include "gui/components/component_site.h"
#include "model/string_feature_values.h"
#include "screen/screen.h"
#include "screen/title_bar.h"

namespace vasko {

class CommandInvoker;
class GuiComponent;
class ScrollBoxComponent;

struct SubScreenOption {
  static constexpr DWORD FrameEdge = 1;
  // Takes the top of the rectangle, and shows the wording of the layout's name.
  static constexpr DWORD TitleBar = 2;
  // Stands above the content: in the title bar, when there is one.
  static constexpr DWORD RestoreDefaultsButton = 4;
};

// The outer window clips the inner one, which is the screen's own: it holds the components, and moves to
// scroll. The components' notifications go up to the host's window, whose SubScreenMsgInterceptor brings them
// back to HandleMessage. The scroll bar, the edge and the button are children of the host's window.
class Screen::SubScreen : public Screen {
 public:
  class ScrollCoordinator;

  // `geometry` is in the host's layout units. `options` are SubScreenOption bits.
  SubScreen(const ScreenParams& params, const ComponentGeometry& geometry,
            const std::shared_ptr<Screen>& parent_screen, std::shared_ptr<ControlIdPool> id_pool,
            DWORD options);
  ~SubScreen() override;

  // To be called once, before there is a layout to show.
  void CreateWindows();
  // These two cover all that the user sees of the sub-screen.
  void ShowWindows();
  void HideWindows();
  // On the host's window.
  void PaintTitleBar(HDC dc);

  // Commits the layout that is shown and replaces it, unless it has this name.
  void SetScreenName(const std::wstring& name);
  // The layout holds its screen until this is called.
  using Screen::ReleaseScreen;

  // Where the top of the content stands, in pixels: 0 or less.
  void ScrollTo(int offset);
  // The restore-defaults button follows this component in the tab order.
  void SetTabPredecessor(std::shared_ptr<GuiComponent> component) { tab_predecessor_ = std::move(component); }
  // The tab control whose themed background the content continues.
  void SetBackgroundSource(std::shared_ptr<GuiComponent> source) { background_source_ = std::move(source); }

  // OnOk, Close and LockRedraw are the host's.
  bool OnOk() override;
  void Close() override;
  void LockRedraw(bool lock) override;
  // Puts back the values that the layout had when it was loaded.
  void OnCancel() override;

  std::wstring GetScreenKind() const override { return kSubScreenKind; }
  HWND GetParentWindow() const override { return host_window_; }
  std::wstring GetComponentNameAt(HWND child) const override;

 private:
  void OnInitScreen(HWND window) override;
  bool OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
  HWND GetOwnerForScreens() const override { return host_window_; }

  bool HasOption(DWORD option) const { return (options_ & option) != 0; }
  ComponentSite HostSite() const { return {host_window_, id_pool_, databases_}; }

  // The content.
  void Reload();
  void RebuildContent();
  void LayoutContent();
  void FitWindowsToContent();
  void ArrangeTabOrder();
  void EnsureFocusVisible();

  // The windows.
  void CreateScrollBox();
  HWND CreateSubWindow(HWND parent, const ComponentGeometry& pixels);
  void ReleaseSubWindow(HWND window);
  void ApplyVisibility();
  RECT TitleBarRect() const;
  void InvalidateTitleBar(bool erase) const;
  void UpdateBackgroundBrush();
  void EraseBackground(HWND window, HDC dc) const;
  void PaintSubWindow(HWND window);
  static LRESULT CALLBACK SubScreenWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  const std::weak_ptr<Screen> parent_screen_;
  const DWORD options_;
  // What the user sees of the content, the scroll bar included, in the host's window.
  ComponentGeometry pixel_area_;
  ComponentGeometry layout_area_;
  int content_height_ = 0;
  int scroll_offset_ = 0;
  // How far the content is moved against where placing it took it; see FitWindowsToContent.
  POINT origin_{};
  bool origin_measured_ = false;
  bool visible_ = true;

  HWND host_window_ = nullptr;
  HWND outer_window_ = nullptr;
  // The two windows' own procedure; they are of one class.
  WNDPROC static_procedure_ = nullptr;
  HWND last_focus_ = nullptr;
  // Empty for the plain dialog colour.
  UniqueBrush themed_brush_;
  TitleBar title_bar_;

  std::shared_ptr<GuiComponent> frame_edge_;
  std::shared_ptr<CommandInvoker> restore_defaults_invoker_;
  std::shared_ptr<GuiComponent> restore_defaults_button_;
  std::shared_ptr<ScrollCoordinator> scroll_coordinator_;
  std::shared_ptr<ScrollBoxComponent> scroll_box_;
  std::shared_ptr<GuiComponent> background_source_;
  std::shared_ptr<GuiComponent> tab_predecessor_;

  FeatureValues initial_values_;
};

// In layout units.
inline constexpr int kScrollBarWidth = 17;

}  // namespace vasko
