// Capturing, comparing and applying the values of the features that presets hold.
#include "screen/presets/state.h"

#include <new>

#include "common/host/borrowed.h"
#include "common/util/make_shared.h"
#include "screen/presets/required.h"

namespace vasko::Shortcut {

std::shared_ptr<State> State::Create(const std::shared_ptr<ScreenModel>& model,
                                     const std::shared_ptr<Storage>& factory, bool export_all) {
  Require(model, "model");
  Require(factory, "factory");
  auto state = MakeShared(new (std::nothrow) State(model, export_all));
  if (!state->Load(*factory)) throw std::bad_alloc();
  return state;
}

bool State::Load(Storage& factory) {
  features_ = factory.ReadStringList(kSettingsDocument, L"features");
  for (const std::wstring& name : features_) {
    if (const SharedFeature record = model_->GetFeature(name))
      baseline_.emplace(name, CopyText(record->default_value));
  }
  return !features_.empty();
}

FeatureValues State::OverBaseline(const FeatureValues& settings) const {
  FeatureValues values = baseline_;
  for (auto& [name, value] : values) {
    if (const auto setting = settings.find(name); setting != settings.end()) value = setting->second;
  }
  return values;
}

// A feature without a current value differs from nothing.
FeatureValues State::CurrentValuesOtherThan(const FeatureValues& values) const {
  FeatureValues others;
  for (const auto& [name, value] : values) {
    if (const auto current = model_->GetValue(name); current && *current != value)
      others.emplace(name, *current);
  }
  return others;
}

FeatureValues State::CaptureChanged() const { return CurrentValuesOtherThan(baseline_); }

bool State::IsModified() const { return !CurrentValuesOtherThan(expected_).empty(); }

Names State::Apply(const FeatureValues& settings) {
  model_->SetValues(OverBaseline(settings), /*include_string_features=*/true);
  expected_.clear();
  for (const std::wstring& name : features_) {
    if (const auto current = model_->GetValue(name)) expected_.emplace(name, *current);
  }

  Names not_applied;
  for (const auto& [name, value] : settings) {
    const auto shown = expected_.find(name);
    const bool missed =
        shown != expected_.end() ? shown->second != value : !export_all_ && Contains(features_, name);
    if (missed) not_applied.push_back(name);
  }
  return not_applied;
}

void State::RestoreDefaults() {
  model_->RestoreDefaults(features_);
  expected_ = baseline_;
}

}  // namespace vasko::Shortcut
