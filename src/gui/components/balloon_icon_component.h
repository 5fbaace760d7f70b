// The small button beside a control that, when clicked, tells why the control cannot be changed.
#pragma once

#include <memory>
#include <string>

#include "gui/components/image_box_component.h"

namespace vasko {

// Either its coordinator shows and hides it, or it is visible exactly while its element's feature is
// disabled. It is never visible on a screen that is disabled as a whole.
class BalloonIconComponent : public ImageBoxComponent {
 public:
  // The coordinator's OnGuiChanged is the click.
  static std::shared_ptr<BalloonIconComponent> Create(const std::wstring& name,
                                                      const ComponentGeometry& geometry,
                                                      const ComponentSite& site,
                                                      const std::weak_ptr<Coordinator>& coordinator,
                                                      bool shown_by_coordinator);

  bool HandleParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
  void RefreshText() override;
  void SetEnabled() override;
  void SetDisabled(bool whole_screen) override;
  std::wstring GetClassName() const override { return L"BalloonIconComponent"; }

  // Both do nothing to an icon that follows its element.
  void ShowIcon();
  void HideIcon();

  // Centres the icon on the target's height whenever the target's window is resized.
  void SetTarget(const std::shared_ptr<GuiComponent>& target);

 private:
  BalloonIconComponent(const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
                       const std::weak_ptr<Coordinator>& coordinator, bool shown_by_coordinator);

  HWND CreateControl() override;
  void OnCommand(WORD notification_code) override;
  void OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;

  void AlignToTarget();

  const bool shown_by_coordinator_;
  // The window shows an earlier drawing, which must be erased before the next.
  bool draw_pending_ = false;
  std::shared_ptr<GuiComponent> target_;
};

}  // namespace vasko
