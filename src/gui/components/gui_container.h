// The component that groups others: a group box, the label of a feature element, or no window at all.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/components/gui_component.h"

namespace vasko {

enum class FrameKind { None, Static, GroupBox };

// Most operations go on to the children, in the order in which they were added. A container that holds other
// containers is shown only while one of them is visible.
class GuiContainer : public GuiComponent {
 public:
  // Empty when the site has no databases. An empty caption means the wording of the key, or else of the name.
  static std::shared_ptr<GuiContainer> Create(const std::wstring& name, const ComponentGeometry& geometry,
                                              const ComponentSite& site, FrameKind frame_kind,
                                              const std::wstring& caption, const std::wstring& wording_key);
  static std::shared_ptr<GuiContainer> CreateFrameless(const std::wstring& name, HWND parent_window);

  // An empty pointer is ignored.
  void AddChild(const std::shared_ptr<GuiComponent>& child);
  // Asks the screen to repaint the windows of this container and of the nested ones.
  void InvalidateContainerAreas();

  bool HandleParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
  void Paint(HDC dc) override;
  void RefreshView() override;
  void ResetInput() override;
  void EnterHighContrast() override;
  void LeaveHighContrast() override;
  void Show() override;
  void Conceal() override;
  void SetHidden() override;
  void SetEnabled() override;
  void SetDisabled(bool whole_screen) override;
  void RefreshText() override;
  bool TakeFocus() override;
  // Focuses the first component behind the child `after` that takes the focus, wrapping round at the root.
  void MoveFocusNext(const std::shared_ptr<GuiComponent>& after) override;
  void MoveBy(int dx, int dy) override;
  RECT GetRect() const override;
  std::wstring GetClassName() const override { return L"GuiContainer"; }
  std::shared_ptr<GuiComponent> FindComponent(const std::wstring& class_name,
                                              const std::wstring& name) override;
  std::shared_ptr<Coordinator> FindCoordinator(const std::wstring& class_name,
                                               const std::wstring& name) const override;
  std::wstring GetNameOfWindow(HWND window) const override;
  void AddMessageHandler(MessagePredicate predicate, const std::shared_ptr<Command>& command) override;

 private:
  GuiContainer(const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
               FrameKind frame_kind);

  HWND CreateControl() override;

  // The first failure ends the round, and goes no further.
  template <class Operation, class... Arguments>
  void ForEachChild(Operation operation, const Arguments&... arguments);

  void OnChildVisibilityChanged(const GuiComponent* child, bool visible);
  // Tells the parent container about `child`, or with null about this container.
  void ReportVisibility(bool visible, bool force = false, const GuiComponent* child = nullptr);

  std::vector<std::shared_ptr<GuiComponent>> children_;
  // What each nested container reported last. The keys are only compared.
  std::map<const GuiComponent*, bool> child_visibility_;
  const FrameKind frame_kind_;
  // Once there are nested containers, they decide what is reported.
  bool reports_visibility_ = true;
};

}  // namespace vasko
