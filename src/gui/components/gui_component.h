// The base of every window component: at most one child window of a screen, created when first shown.
#pragma once

#include "common/util/win32.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/util/unique_handle.h"
#include "container/di_product.h"
#include "gui/component_geometry.h"
#include "gui/components/component_site.h"
#include "gui/control_id_pool.h"

namespace vasko {

class Command;
class Coordinator;
class GuiContainer;

// Says whether a message of a component's own window concerns a list of handlers.
using MessagePredicate = bool (*)(UINT message, WPARAM wparam, LPARAM lparam);

bool IsEnterKeyDown(UINT message, WPARAM wparam, LPARAM lparam);
bool IsEscapeKeyDown(UINT message, WPARAM wparam, LPARAM lparam);

// A subclass supplies CreateControl, GetClassName and a static creator; StaticComponent is the smallest
// example. Creators take (name, geometry, site, ...), pass std::bad_alloc on and answer empty after any other
// failure.
//
// Two things decide what the user sees, independently of each other: the state (enabled, disabled or hidden),
// which follows the feature, and whether the component is shown or concealed, which follows its surroundings.
class GuiComponent : public DIProduct, public std::enable_shared_from_this<GuiComponent> {
 public:
  // As a control id: take one from the site's pool. Without a pool it stays the id.
  static constexpr WORD kIdFromPool = ControlIdPool::kFallbackId;

  ~GuiComponent() override;
  GuiComponent(const GuiComponent&) = delete;
  GuiComponent& operator=(const GuiComponent&) = delete;

  // Offers a message that the parent window received; true when handled, with the answer in `result`.
  // Every message of the screen comes through every component: look at `message` before doing any work.
  virtual bool HandleParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
  // Draws on the parent window while that is painted.
  virtual void Paint(HDC /*dc*/) {}
  // Commits what the user is still typing.
  virtual void RefreshView() {}
  // Drops input that is not part of the model, when the model is reset.
  virtual void ResetInput() {}
  virtual void EnterHighContrast() { high_contrast_ = true; }
  virtual void LeaveHighContrast() { high_contrast_ = false; }

  // Creates the window when there is none, and applies the state.
  virtual void Show();
  // Hides the window and leaves the state as it is.
  virtual void Conceal();
  bool IsShown() const { return shown_; }

  virtual void SetHidden();
  virtual void SetEnabled();
  // `whole_screen` is false when only the component's own feature is disabled. Leaves a hidden window hidden.
  virtual void SetDisabled(bool whole_screen);
  // A component without a window counts as hidden.
  bool IsEnabled() const { return window_ && state_ == State::Enabled; }
  bool IsDisabled() const { return window_ && state_ == State::Disabled; }
  bool IsHidden() const { return !window_ || state_ == State::Hidden; }

  // Shows the component with its text: the one that was set, else its wording, else the wording's key.
  virtual void RefreshText();
  virtual void SetText(const std::wstring& text);

  // Only a reachable component takes the focus.
  virtual bool TakeFocus();
  // With an empty `after`: has the container pass the focus to the next component that takes it.
  virtual void MoveFocusNext(const std::shared_ptr<GuiComponent>& after);

  // In pixels.
  virtual void MoveBy(int dx, int dy);
  // In layout units.
  void SetSize(int width, int height);
  // The area that the component visibly covers, in the parent's client pixels; all zero when there is none.
  virtual RECT GetRect() const;
  // Whether a point of the parent's client area lies on the window, its edges included.
  bool HitTest(int x, int y) const;
  // Asks the screen to repaint the window's area.
  void InvalidateParentArea(bool erase);

  virtual void SetStyle(DWORD bits, bool replace);
  // Changes only the window, not the stored style.
  virtual void RemoveStyle(DWORD bits);

  const std::wstring& GetName() const { return name_; }
  WORD GetControlId() const { return control_id_; }
  HWND GetHwnd() const { return window_; }
  virtual std::wstring GetClassName() const = 0;

  // An empty class name or name matches any.
  virtual std::shared_ptr<GuiComponent> FindComponent(const std::wstring& class_name,
                                                      const std::wstring& name);
  virtual std::shared_ptr<Coordinator> FindCoordinator(const std::wstring& class_name,
                                                       const std::wstring& name) const;
  // The name of the component that owns the window; empty when none does.
  virtual std::wstring GetNameOfWindow(HWND window) const;

  // Runs the command after the window has handled a matching message. A handler added before there is a
  // window takes effect with RefreshText.
  virtual void AddMessageHandler(MessagePredicate predicate, const std::shared_ptr<Command>& command);
  // Keeps a message from the window's own procedure. Handlers still run.
  void InterceptMessage(UINT message);

 protected:
  // `geometry` is in layout units.
  GuiComponent(std::wstring name, const ComponentGeometry& geometry, const ComponentSite& site,
               std::weak_ptr<Coordinator> coordinator = {}, WORD control_id = kIdFromPool);

  // Creates the class's window, as a rule through CreateChildWindow. May answer null.
  virtual HWND CreateControl() = 0;
  // A WM_COMMAND from the component's own window, while it is enabled.
  virtual void OnCommand(WORD /*notification_code*/) {}
  // The procedure of the subclassed window: the window's own first, then the handlers.
  virtual void OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
  void RunHandlers(UINT message, WPARAM wparam, LPARAM lparam);

  // A child of the parent window with the component's id, at `geometry_` or at the given pixel geometry. Adds
  // WS_CHILD, WS_VISIBLE, WS_EX_NOPARENTNOTIFY and the geometry's style. Registers a common-control class
  // first.
  HWND CreateChildWindow(const wchar_t* window_class, const wchar_t* text, DWORD style,
                         DWORD ex_style = 0) const;
  HWND CreateChildWindow(const wchar_t* window_class, const wchar_t* text, DWORD style, DWORD ex_style,
                         const ComponentGeometry& geometry) const;

  // Routes the window's messages through OnWindowMessage. Does nothing without a window, or a second time.
  void Subclass();
  void SubclassIfHandlersWait();
  void Unsubclass();

  // Tells the coordinator, if it still exists, that the user changed something.
  void NotifyCoordinator() const;
  std::shared_ptr<GuiContainer> GetParentContainer() const { return parent_container_.lock(); }
  // Concealed, or on a sub-screen that is: the user can neither see the component nor use it. Either way it
  // keeps its window.
  bool IsOutOfSight() const;
  bool IsReachable() const { return IsEnabled() && !IsOutOfSight(); }

  std::weak_ptr<Coordinator> coordinator_;
  const HWND parent_window_;
  PrintDatabasesIF* const databases_;
  // In pixels.
  ComponentGeometry geometry_;
  std::wstring text_;
  // Empty means the name.
  std::wstring wording_key_;
  // Asks for the wording in its form for labels.
  bool label_wording_ = false;
  // Images then prefer their "_reverse" variants.
  bool right_to_left_;

 private:
  friend class GuiContainer;

  enum class State { Enabled, Disabled, Hidden };

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  bool IsLive() const { return window_ && shown_; }
  void ChangeState(State state);
  void ApplyToWindow(State state);
  bool AnswerBackgroundBrush(HDC dc, LRESULT* result);
  RECT GetWindowRectInParent() const;

  const std::wstring name_;
  const std::shared_ptr<ControlIdPool> id_pool_;
  const WORD control_id_;
  std::weak_ptr<GuiContainer> parent_container_;
  HWND window_ = nullptr;
  bool shown_ = false;
  State state_ = State::Enabled;
  bool high_contrast_ = false;
  UniqueBrush background_brush_;
  WNDPROC previous_window_proc_ = nullptr;
  std::map<MessagePredicate, std::vector<std::shared_ptr<Command>>> message_handlers_;
  std::set<UINT> intercepted_messages_;
};

}  // namespace vasko
