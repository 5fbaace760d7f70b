// The base of the coordinators that move one feature's value between the model and a view.
#pragma once

#include <memory>
#include <string>

#include "common/host/records.h"
#include "gui/coordinators/coordinator_support.h"
#include "model/coordinator.h"

namespace vasko {

// Also lets the whole element follow the feature: hidden, disabled or enabled. While the database does not
// know the feature, the element stays concealed and the user's changes are ignored.
class ValueCoordinator : public Coordinator {
 public:
  void Initialize() override;
  void OnGuiChanged() override;
  void RetryFailedChange() override;
  void OnModelChanged() override;
  void UpdateState() override;

  // Keeps the first component given. Throws std::invalid_argument for an empty one.
  void SetWholeGui(const std::shared_ptr<GuiComponent>& component) {
    KeepFirstWholeGui(whole_gui_, component);
  }
  // Starts observing the model, which notes the feature's value for Cancel. Creators call it in place of
  // Register.
  void RegisterFeature(bool is_string);

 protected:
  enum class ReadResult { Accepted, Refused, Unchanged };

  using Coordinator::Coordinator;

  // Sets the view up from the feature's record: limits, input class, items.
  virtual void InitGui() = 0;
  // Hands the view's value to the model.
  virtual ReadResult ReadGuiValue() = 0;
  virtual void ShowValue(const FeatureRecord& record) = 0;
  // Shows the current value again, after a refusal.
  virtual void RestoreGuiValue() = 0;

  // For ReadGuiValue: writes the value to the model, unless it is the current one.
  ReadResult OfferValue(const std::wstring& value, bool broadcast);
  // The feature's value as last shown.
  const std::wstring& CurrentValue() const { return current_value_; }
  // Whether the database knows the feature.
  bool IsAttached() const { return attached_; }

 private:
  void SetWholeGuiUsable(bool usable);

  std::wstring current_value_;
  bool attached_ = false;
  // The host failed during the last change, so the view may show a value that the model lacks.
  bool change_failed_ = false;
  std::shared_ptr<GuiComponent> whole_gui_;
};

}  // namespace vasko
