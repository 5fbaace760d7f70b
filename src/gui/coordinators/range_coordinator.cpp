// Binds a feature of type "range" to a spin box.
#include "gui/coordinators/range_coordinator.h"

#include <cstdlib>

#include "common/host/borrowed.h"
#include "common/util/guards.h"
#include "common/util/numbers.h"
#include "model/screen_model.h"

namespace vasko {

std::shared_ptr<RangeCoordinator> RangeCoordinator::Create(const std::wstring& feature,
                                                           const std::shared_ptr<ScreenModel>& model,
                                                           HWND page_window) {
  return PassingOnlyBadAlloc([&] {
    auto coordinator = MakeShared(new RangeCoordinator(feature, model, page_window));
    PassingOnlyBadAlloc([&] { coordinator->RegisterFeature(false); });
    return coordinator;
  });
}

std::optional<RangePart> RangeCoordinator::ReadRange() const {
  const SharedFeature record = Model() ? Model()->GetFeature(GetName()) : nullptr;
  const RangePart* range = record ? record->Range() : nullptr;
  return range ? std::optional(*range) : std::nullopt;
}

void RangeCoordinator::InitGui() {
  const auto range = ReadRange();
  if (view_ && range) view_->SetRange(range->minimum, range->maximum, range->decimals);
}

ValueCoordinator::ReadResult RangeCoordinator::ReadGuiValue() {
  if (!view_) return ReadResult::Accepted;
  const int value = view_->GetValue();
  // The view clamps to the range that it was given, and the feature's may have shrunk since.
  const auto range = ReadRange();
  if (range && (value < range->minimum || value > range->maximum)) return ReadResult::Refused;
  return OfferValue(ScaledIntToText(value, 0), true);
}

void RangeCoordinator::ShowValue(const FeatureRecord& record) {
  if (view_ && record.IsType(L"range")) view_->SetValue(_wtoi(CopyText(record.current_value).c_str()));
}

void RangeCoordinator::RestoreGuiValue() {
  if (view_) view_->SetValue(_wtoi(CurrentValue().c_str()));
}

}  // namespace vasko
