// The component for what only shows: a label, a separator line or a thin frame.
#pragma once

#include <memory>
#include <string>

#include "gui/components/gui_component.h"

namespace vasko {

enum class StaticKind { Text, Line, Frame };

class StaticComponent : public GuiComponent {
 public:
  // A label without `text` shows the wording of its name. Lines and frames never show text.
  static std::shared_ptr<StaticComponent> Create(const std::wstring& name, const ComponentGeometry& geometry,
                                                 const ComponentSite& site, StaticKind kind,
                                                 const std::wstring& text = {}, bool label_wording = false);

  void RefreshText() override;
  void SetText(const std::wstring& text) override;
  bool TakeFocus() override { return false; }
  std::wstring GetClassName() const override { return L"StaticComponent"; }

 private:
  StaticComponent(const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
                  StaticKind kind);

  HWND CreateControl() override;

  const StaticKind kind_;
};

}  // namespace vasko
