// Binds a feature of type "string" to an edit box.
#include "gui/coordinators/string_coordinator.h"

#include "common/host/borrowed.h"
#include "common/util/guards.h"
#include "model/screen_model.h"

namespace vasko {

std::shared_ptr<StringCoordinator> StringCoordinator::Create(const std::wstring& feature,
                                                             const std::shared_ptr<ScreenModel>& model,
                                                             HWND page_window, bool broadcast) {
  return PassingOnlyBadAlloc([&] {
    auto coordinator = MakeShared(new StringCoordinator(feature, model, page_window));
    coordinator->broadcast_ = broadcast;
    PassingOnlyBadAlloc([&] { coordinator->RegisterFeature(true); });
    return coordinator;
  });
}

void StringCoordinator::InitGui() {
  const SharedFeature record = Model() ? Model()->GetFeature(GetName()) : nullptr;
  if (!view_ || !record || !record->IsType(L"string")) return;
  if (const StringPart* part = record->String()) {
    view_->SetLengthLimits(part->minimum, part->maximum);
    view_->SetInputClass(CopyText(part->input_class));
    view_->SetRequired(part->required != 0);
  }
  view_->SetText(CopyText(record->current_value));
}

ValueCoordinator::ReadResult StringCoordinator::ReadGuiValue() {
  return view_ ? OfferValue(view_->GetText(), broadcast_) : ReadResult::Accepted;
}

void StringCoordinator::ShowValue(const FeatureRecord& record) {
  if (!view_ || !record.IsType(L"string")) return;
  if (const StringPart* part = record.String()) {
    const bool required = part->required != 0;
    const unsigned min = part->minimum;
    const unsigned max = part->maximum;
    if (view_->IsRequired() != required) view_->SetRequired(required);
    if (view_->GetMinLength() != min || view_->GetMaxLength() != max) view_->SetLengthLimits(min, max);
  }
  view_->SetText(record.disabled && !record.forced ? std::wstring() : CopyText(record.current_value));
}

void StringCoordinator::RestoreGuiValue() {
  if (view_) view_->SetText(CurrentValue());
}

}  // namespace vasko
