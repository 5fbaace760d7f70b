// A standard push button.
#pragma once

#include <memory>
#include <string>

#include "gui/components/gui_component.h"

namespace vasko {

// A click takes the focus and tells the coordinator. The caption is the label wording of the name.
class PushButtonComponent : public GuiComponent {
 public:
  static std::shared_ptr<PushButtonComponent> Create(const std::wstring& name,
                                                     const ComponentGeometry& geometry,
                                                     const ComponentSite& site,
                                                     const std::weak_ptr<Coordinator>& coordinator,
                                                     WORD control_id = kIdFromPool);

  std::wstring GetClassName() const override { return L"PushButtonComponent"; }

 protected:
  PushButtonComponent(const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
                      std::weak_ptr<Coordinator> coordinator, WORD control_id);

  HWND CreateButton(DWORD style) const;

 private:
  HWND CreateControl() override { return CreateButton(BS_PUSHBUTTON); }
  void OnCommand(WORD notification_code) override;
};

}  // namespace vasko
