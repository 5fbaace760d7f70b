// The spin box: a numeric entry with up and down arrows at its end.
#pragma once

#include <memory>
#include <string>

#include "gui/components/component_pair.h"
#include "gui/components/value_edit_box_component.h"

namespace vasko {

// The component itself is the arrows. The value lives in the entry, which has the same name and coordinator.
class UpDownBoxComponent : public ComponentPair<GuiComponent, ValueEditBoxComponent> {
 public:
  static std::shared_ptr<UpDownBoxComponent> Create(const std::wstring& name,
                                                    const ComponentGeometry& geometry,
                                                    const ComponentSite& site,
                                                    const std::weak_ptr<Coordinator>& coordinator);

  bool HandleParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
  void RefreshText() override;
  void RefreshView() override { partner_->RefreshView(); }
  void Show() override;
  std::wstring GetClassName() const override { return L"UpDownBoxComponent"; }

  // The two ends may come in either order. Values are scaled by 10 for each decimal place.
  void SetRange(int a, int b, int decimals);
  int GetValue() const { return partner_->GetValue(); }
  void SetPosition(int value);

 private:
  using ComponentPair::ComponentPair;

  HWND CreateControl() override;

  void OnDeltaPos(int delta);
};

}  // namespace vasko
