// A scroll bar whose position is the value of an edit box, its buddy.
#pragma once

#include <memory>
#include <string>

#include "gui/components/component_pair.h"
#include "gui/components/value_edit_box_component.h"

namespace vasko {

// The buddy has the bar's name and coordinator.
class ScrollBoxComponent : public ComponentPair<GuiComponent, ValueEditBoxComponent> {
 public:
  // SBS_VERT in the bar's style makes it vertical. With `coarse_steps` a line is as long as a step, and the
  // coordinator hears only of moves that add up to a step or reach an end.
  static std::shared_ptr<ScrollBoxComponent> Create(const std::wstring& name,
                                                    const ComponentGeometry& bar_geometry,
                                                    const ComponentGeometry& value_geometry,
                                                    const ComponentSite& site,
                                                    const std::weak_ptr<Coordinator>& coordinator,
                                                    bool coarse_steps);

  // The ends come in either order. A step of 0 becomes a twentieth of the range when it is first needed.
  void SetRange(int a, int b, int step, int decimals);
  // The window's height becomes the page size, and the mouse wheel scrolls over it as over the bar.
  void SetPageWindow(HWND window);
  int GetPos() const;
  // Clamps the position. The coordinator is not told.
  void SetPos(int position);

  bool HandleParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
  // Also resets the range and the page: set them afterwards.
  void RefreshText() override;
  void Show() override;
  bool TakeFocus() override { return false; }
  // The bar's own.
  RECT GetRect() const override;
  void SetStyle(DWORD bits, bool replace) override;
  void RemoveStyle(DWORD bits) override;
  std::wstring GetClassName() const override { return L"ScrollBoxComponent"; }

 private:
  ScrollBoxComponent(const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
                     const std::weak_ptr<Coordinator>& coordinator, bool coarse_steps);

  HWND CreateControl() override;

  bool HandleScrollMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void OnScroll(WPARAM request);
  int RequestedPosition(WORD code) const;
  int BottomPosition() const;
  // Answers the clamped position.
  int MoveTo(int position);
  void SetScrollPos(int position);
  void ApplyScrollInfo(UINT changed);

  // The mask names all that has been set so far.
  SCROLLINFO scroll_info_{};
  int step_ = 0;
  const bool coarse_steps_;
  // The position that the coordinator's side knows.
  int last_position_ = 0;
  HWND page_window_ = nullptr;
};

}  // namespace vasko
