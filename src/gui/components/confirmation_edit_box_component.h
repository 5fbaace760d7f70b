// An edit box whose text has to be typed twice.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "gui/components/component_pair.h"
#include "gui/components/edit_box_component.h"

namespace vasko {

// The component itself is the entry, which alone carries the value and the forbidden values.
class ConfirmationEditBoxComponent : public ComponentPair<EditBoxComponent, EditBoxComponent> {
 public:
  // Follows the entry's name in the names of the second field and its label.
  static constexpr wchar_t kNameSuffix[] = L"_confirmation";

  static std::shared_ptr<ConfirmationEditBoxComponent> Create(const std::wstring& name,
                                                              const ComponentGeometry& geometry,
                                                              const ComponentGeometry& confirmation_geometry,
                                                              const ComponentSite& site,
                                                              const std::weak_ptr<Coordinator>& coordinator,
                                                              bool mask);

  // The pair only puts the label before the second field in the tab order; the label's container does the
  // rest.
  void SetConfirmationLabel(std::shared_ptr<GuiComponent> label) { label_ = std::move(label); }

  bool HandleParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
  void RefreshText() override;
  void Show() override;
  void ResetInput() override { partner_->SetText({}); }
  // The entry takes the focus when its length is wrong, else the second field.
  bool TakeFocus() override;
  // The texts are compared only while the user can reach them.
  InputError HasError() override;
  void SetLengthLimits(unsigned min, unsigned max) override;
  void SetInputClass(const std::wstring& spec) override;
  void SetRequired(bool required) override;
  std::wstring GetClassName() const override { return L"ConfirmationEditBoxComponent"; }

 private:
  using ComponentPair::ComponentPair;

  std::shared_ptr<GuiComponent> label_;
};

}  // namespace vasko
