// The icon of a list: shows the current option, and selects the next one when clicked.
#pragma once

#include <memory>
#include <string>

#include "gui/components/image_box_component.h"
#include "gui/views.h"

namespace vasko {

class ToggleIconComponent : public ImageBoxComponent {
 public:
  // The coordinator chooses the image. `view` may be empty.
  static std::shared_ptr<ToggleIconComponent> Create(const std::wstring& name,
                                                     const ComponentGeometry& geometry,
                                                     const ComponentSite& site,
                                                     const std::weak_ptr<Coordinator>& coordinator,
                                                     const std::shared_ptr<PickOneView>& view,
                                                     bool transparent);

  bool HandleParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
  std::wstring GetClassName() const override { return L"ToggleIconComponent"; }

 private:
  ToggleIconComponent(const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
                      const std::weak_ptr<Coordinator>& coordinator, bool transparent);

  // In the parent's client pixels.
  bool IsClickableAt(POINT point) const;
  bool IsUnderCursor() const;

  std::shared_ptr<PickOneView> view_;
};

}  // namespace vasko
