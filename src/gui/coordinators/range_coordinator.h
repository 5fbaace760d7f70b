// Binds a feature of type "range" to a spin box.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "gui/coordinators/value_coordinator.h"
#include "gui/views.h"

namespace vasko {

class RangeCoordinator : public ValueCoordinator {
 public:
  static std::shared_ptr<RangeCoordinator> Create(const std::wstring& feature,
                                                  const std::shared_ptr<ScreenModel>& model,
                                                  HWND page_window);

  // Keeps the first view given.
  void SetView(const std::shared_ptr<RangeView>& view) { KeepFirst(view_, view); }
  std::wstring GetClassName() const override { return L"RangeCoordinator"; }

 private:
  using ValueCoordinator::ValueCoordinator;

  void InitGui() override;
  ReadResult ReadGuiValue() override;
  void ShowValue(const FeatureRecord& record) override;
  void RestoreGuiValue() override;

  // The feature's range as it is now.
  std::optional<RangePart> ReadRange() const;

  std::shared_ptr<RangeView> view_;
};

}  // namespace vasko
