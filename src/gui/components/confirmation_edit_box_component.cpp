// An edit box whose text has to be typed twice.
#include "gui/components/confirmation_edit_box_component.h"

#include "common/util/guards.h"
#include "common/util/make_shared.h"

namespace vasko {

std::shared_ptr<ConfirmationEditBoxComponent> ConfirmationEditBoxComponent::Create(
    const std::wstring& name, const ComponentGeometry& geometry,
    const ComponentGeometry& confirmation_geometry, const ComponentSite& site,
    const std::weak_ptr<Coordinator>& coordinator, bool mask) {
  return PassingOnlyBadAlloc([&] {
    const EditBoxOptions options = {.mask = mask};
    auto pair = MakeShared(new ConfirmationEditBoxComponent(name, geometry, site, coordinator, options));
    pair->partner_ =
        EditBoxComponent::Create(name + kNameSuffix, confirmation_geometry, site, coordinator, options);
    return pair->partner_ ? pair : nullptr;
  });
}

bool ConfirmationEditBoxComponent::HandleParentMessage(HWND parent, UINT message, WPARAM wparam,
                                                       LPARAM lparam, LRESULT* result) {
  const bool handled = EditBoxComponent::HandleParentMessage(parent, message, wparam, lparam, result);
  return partner_->HandleParentMessage(parent, message, wparam, lparam, result) || handled;
}

void ConfirmationEditBoxComponent::RefreshText() {
  EditBoxComponent::RefreshText();
  partner_->RefreshText();
  if (!label_) return;
  label_->RefreshText();
  SetWindowPos(partner_->GetHwnd(), label_->GetHwnd(), 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
}

void ConfirmationEditBoxComponent::Show() {
  EditBoxComponent::Show();
  partner_->Show();
}

bool ConfirmationEditBoxComponent::TakeFocus() {
  return IgnoringErrors(
      [this] { return FitsLengthLimits(GetText()) ? partner_->TakeFocus() : EditBoxComponent::TakeFocus(); });
}

InputError ConfirmationEditBoxComponent::HasError() {
  if (IsReachable() && GetText() != partner_->GetValueText()) {
    partner_->SetText({});
    return InputError::Different;
  }
  const InputError error = EditBoxComponent::HasError();
  return error != InputError::None ? error : partner_->HasError();
}

void ConfirmationEditBoxComponent::SetLengthLimits(unsigned min, unsigned max) {
  EditBoxComponent::SetLengthLimits(min, max);
  partner_->SetLengthLimits(min, max);
}

void ConfirmationEditBoxComponent::SetInputClass(const std::wstring& spec) {
  EditBoxComponent::SetInputClass(spec);
  partner_->SetInputClass(spec);
}

void ConfirmationEditBoxComponent::SetRequired(bool required) {
  EditBoxComponent::SetRequired(required);
  partner_->SetRequired(required);
}

}  // namespace vasko
