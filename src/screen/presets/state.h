// The features that presets capture, and how their values on the screen compare with a preset's.
#pragma once

#include <memory>

#include "model/screen_model.h"
#include "screen/presets/storage.h"

namespace vasko::Shortcut {

class State {
 public:
  // Throws std::bad_alloc when the factory settings name no features.
  static std::shared_ptr<State> Create(const std::shared_ptr<ScreenModel>& model,
                                       const std::shared_ptr<Storage>& factory, bool export_all);

  // The defaults of the captured features that the printer has.
  const FeatureValues& GetBaseline() const { return baseline_; }
  // The current values that differ from the baseline.
  FeatureValues CaptureChanged() const;

  // From now on the screen is expected to show these settings, and defaults for the rest.
  void SetExpected(const FeatureValues& settings) { expected_ = OverBaseline(settings); }
  bool IsModified() const;

  // Sets every captured feature, to its default unless `settings` has it. Answers the features whose setting
  // did not take. Like RestoreDefaults it notifies nobody: follow it with ScreenModel::OnModelChanged.
  Names Apply(const FeatureValues& settings);
  void RestoreDefaults();

 private:
  State(std::shared_ptr<ScreenModel> model, bool export_all)
      : model_(std::move(model)), export_all_(export_all) {}

  bool Load(Storage& factory);
  FeatureValues OverBaseline(const FeatureValues& settings) const;
  FeatureValues CurrentValuesOtherThan(const FeatureValues& values) const;

  Names features_;
  FeatureValues baseline_;
  FeatureValues expected_;
  const std::shared_ptr<ScreenModel> model_;
  // Presets then hold features that this printer lacks as a matter of course.
  const bool export_all_;
};

}  // namespace vasko::Shortcut
