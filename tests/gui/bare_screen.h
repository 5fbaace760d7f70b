// A screen reduced to what components need: a window whose messages go to a root container.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/command.h"
#include "gui/components/gui_container.h"
#include "gui/screen_if.h"
#include "model/coordinator.h"
#include "model/screen_model.h"
#include "tests/support/dialog_driver.h"

// Windows defines RECT in the global namespace without a comparison. The operator has to be there
// too, so that argument-dependent lookup finds it when standard containers or test macros compare
// rectangles.
inline bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b); }

namespace vasko {

// Stands where a component's coordinator would, and counts what the component reports.
struct ReportCounter : Coordinator {
  ReportCounter() : Coordinator(L"box", nullptr, nullptr) {}
  std::wstring GetClassName() const override { return L"ReportCounter"; }
  void OnGuiChanged() override { ++reports; }

  int reports = 0;
};

// The members are initialised in the order of their declaration. window must stay ahead of site
// and root, since both are built from it.
class BareScreen : public ScreenIF {
 public:
  // With a parent the window is a child, otherwise a popup. A right-to-left layout in ex_style is
  // also passed on to the site, so that components and window agree about the direction.
  explicit BareScreen(PrintDatabasesIF* databases = nullptr, DWORD ex_style = 0, HWND parent = nullptr)
      : window(CreateWindowExW(ex_style, L"Static", L"", (parent ? WS_CHILD : WS_POPUP) | WS_VISIBLE, 0, 0,
                               400, 300, parent, nullptr, nullptr, nullptr)),
        site{window, std::make_shared<ControlIdPool>(), databases, nullptr,
             (ex_style & WS_EX_LAYOUTRTL) != 0},
        root(GuiContainer::CreateFrameless(L"root", window)) {
    // Claimed before the procedure is replaced, so that WindowProc can find the screen from its
    // first message on. Messages sent during creation still went to the procedure of the Static
    // class.
    ClaimWindow(window);
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
  }
  ~BareScreen() override {
    // Disclaimed first, so that messages sent during the teardown no longer reach this object and
    // its root. The components then go while their parent window still exists.
    DisclaimWindow(window);
    root.reset();
    DestroyWindow(window);
  }

  // Returns the component with its own type, so a test can create, add and keep it in one
  // expression.
  template <class Component>
  std::shared_ptr<Component> Add(std::shared_ptr<Component> component) {
    root->AddChild(component);
    return component;
  }

  std::wstring GetScreenKind() const override { return kind; }
  HWND GetParentWindow() const override { return GetParent(window); }
  void LockRedraw(bool lock) override { locks.push_back(lock); }

  const HWND window;
  ComponentSite site;
  std::shared_ptr<GuiContainer> root;
  std::wstring kind = kSubDialogKind;
  HFONT font = nullptr;
  std::vector<RECT> invalid_rects;
  std::vector<bool> locks;
  // What the window was sent of the messages from WM_USER on, such as a property sheet's.
  std::vector<std::pair<UINT, WPARAM>> private_messages;

 private:
  // Only records the rectangle and invalidates nothing, so tests can check what a component asked
  // for.
  void QueueInvalidRect(const RECT& rect, bool) override { invalid_rects.push_back(rect); }
  void InvalidateContainerAreas() override { root->InvalidateContainerAreas(); }

  // Replaces the class procedure altogether: what the root does not handle goes to DefWindowProcW,
  // not back to Static.
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* screen = static_cast<BareScreen*>(FromWindow(window));
    LRESULT result = 0;
    // Answered before the root is asked. A null font is a valid answer and stands for the system
    // font.
    if (screen && message == WM_GETFONT) return reinterpret_cast<LRESULT>(screen->font);
    // Recorded before the root sees the message, so the list also holds those that a component
    // handles.
    if (screen && message >= WM_USER) screen->private_messages.emplace_back(message, wparam);
    if (screen && screen->root->HandleParentMessage(window, message, wparam, lparam, &result)) return result;
    return DefWindowProcW(window, message, wparam, lparam);
  }
};

// The simplest component that takes the focus and sends commands.
class PlainEdit : public GuiComponent {
 public:
  PlainEdit(const std::wstring& name, const ComponentSite& site,
            const ComponentGeometry& geometry = {0, 0, 60, 20}, std::weak_ptr<Coordinator> coordinator = {})
      : GuiComponent(name, geometry, site, std::move(coordinator)) {}

  std::wstring GetClassName() const override { return L"PlainEdit"; }

  // Notification codes in the order in which they arrived, repeats included.
  std::vector<WORD> notifications;

 private:
  HWND CreateControl() override { return CreateChildWindow(L"Edit", L"", WS_TABSTOP); }
  void OnCommand(WORD code) override { notifications.push_back(code); }
};

// Each call makes its own feature values and component set, so two models share nothing but the
// databases.
inline std::shared_ptr<ScreenModel> MakeModel(PrintDatabasesIF* databases) {
  return ScreenModel::Create(databases, nullptr, std::make_shared<StringFeatureValues>(databases),
                             std::make_shared<ComponentSet>());
}

// A target for MakeCommand.
struct Counter {
  void Count() { ++count; }

  int count = 0;
};

inline std::wstring TextOf(const GuiComponent& component) { return TextOf(component.GetHwnd()); }

// What the user sees of the component's window: "enabled", "disabled" or "hidden".
inline std::string LookOf(const GuiComponent& component) {
  // Visibility comes first, so a window that is both hidden and disabled counts as hidden. A
  // window also counts as hidden when one of its parents is.
  if (!IsWindowVisible(component.GetHwnd())) return "hidden";
  return IsWindowEnabled(component.GetHwnd()) ? "enabled" : "disabled";
}

}  // namespace vasko
