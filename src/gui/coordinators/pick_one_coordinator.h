// Ties a pick-one feature to a list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/coordinators/value_coordinator.h"
#include "gui/views.h"

namespace vasko {

struct PickOneItem {
  bool operator==(const PickOneItem&) const = default;

  std::wstring name;
  // Disabled or locked, and so not offered.
  bool excluded;
};

// The list holds the available options, with the current value chosen. A refused choice is taken back.
class PickOneCoordinator : public ValueCoordinator {
 public:
  static std::shared_ptr<PickOneCoordinator> Create(const std::wstring& name,
                                                    const std::shared_ptr<ScreenModel>& model,
                                                    HWND page_window);

  std::wstring GetClassName() const override { return L"PickOneCoordinator"; }

  // Keeps the first view given.
  void SetView(const std::shared_ptr<PickOneView>& view) { KeepFirst(view_, view); }
  const std::shared_ptr<PickOneView>& GetView() const { return view_; }

 private:
  PickOneCoordinator(const std::wstring& name, const std::shared_ptr<ScreenModel>& model, HWND page_window)
      : ValueCoordinator(name, model, page_window) {}

  void InitGui() override;
  ReadResult ReadGuiValue() override;
  void ShowValue(const FeatureRecord& record) override;
  void RestoreGuiValue() override;

  std::shared_ptr<PickOneView> view_;
  // Whether the feature was disabled or locked when it was last shown.
  bool last_restricted_ = false;
  // What the view was last given.
  std::vector<PickOneItem> items_;
};

}  // namespace vasko
