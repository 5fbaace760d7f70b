// The base of the coordinators of valued features.
#include "gui/coordinators/value_coordinator.h"

#include "common/host/borrowed.h"
#include "gui/components/gui_component.h"
#include "gui/screen_if.h"
#include "model/screen_model.h"

namespace vasko {

void ValueCoordinator::RegisterFeature(bool is_string) {
  if (!Model()) return;
  Register();
  Model()->RegisterFeature(GetName(), is_string);
}

void ValueCoordinator::Initialize() {
  UpdateState();
  InitGui();
}

void ValueCoordinator::OnGuiChanged() {
  if (!attached_) return;
  change_failed_ = true;
  const ReadResult result = ReadGuiValue();
  change_failed_ = false;
  if (result == ReadResult::Accepted) NotifyPropertySheetChanged(PageWindow());
  if (result == ReadResult::Refused) RestoreGuiValue();
}

void ValueCoordinator::RetryFailedChange() {
  if (change_failed_) OnGuiChanged();
}

ValueCoordinator::ReadResult ValueCoordinator::OfferValue(const std::wstring& value, bool broadcast) {
  if (value == current_value_) return ReadResult::Unchanged;
  return !Model() || Model()->SetFeatureValue(GetName(), value, broadcast) ? ReadResult::Accepted
                                                                           : ReadResult::Refused;
}

void ValueCoordinator::OnModelChanged() {
  if (!attached_) {
    if (whole_gui_) whole_gui_->Conceal();
    return;
  }
  const SharedFeature record = Model()->GetFeature(GetName());
  if (!record || record->hidden) {
    if (whole_gui_) whole_gui_->SetHidden();
    return;
  }
  current_value_ = CopyText(record->current_value);
  SetWholeGuiUsable(!record->disabled && !record->locked);
  ShowValue(*record);
  change_failed_ = false;
}

void ValueCoordinator::UpdateState() {
  if (!Model()) return;
  attached_ = Model()->Knows(GetName());
  if (!whole_gui_) return;
  if (!attached_) {
    whole_gui_->SetHidden();
    whole_gui_->Conceal();
    return;
  }
  const SharedFeature record = Model()->GetFeature(GetName());
  if (!record || record->hidden) {
    whole_gui_->SetHidden();
  } else {
    SetWholeGuiUsable(!record->disabled);
  }
  whole_gui_->Show();
}

void ValueCoordinator::SetWholeGuiUsable(bool usable) {
  if (!whole_gui_) return;
  if (usable) {
    whole_gui_->SetEnabled();
  } else {
    whole_gui_->SetDisabled(false);
  }
}

}  // namespace vasko
