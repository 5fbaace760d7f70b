// Binds a feature of type "string" to an edit box.
#pragma once

#include <memory>
#include <string>

#include "gui/coordinators/value_coordinator.h"
#include "gui/views.h"

namespace vasko {

class StringCoordinator : public ValueCoordinator {
 public:
  // With `broadcast` the job's other screens hear of each change.
  static std::shared_ptr<StringCoordinator> Create(const std::wstring& feature,
                                                   const std::shared_ptr<ScreenModel>& model,
                                                   HWND page_window, bool broadcast);

  // Keeps the first view given.
  void SetView(const std::shared_ptr<StringView>& view) { KeepFirst(view_, view); }
  std::wstring GetClassName() const override { return L"StringCoordinator"; }

 private:
  using ValueCoordinator::ValueCoordinator;

  void InitGui() override;
  ReadResult ReadGuiValue() override;
  void ShowValue(const FeatureRecord& record) override;
  void RestoreGuiValue() override;

  std::shared_ptr<StringView> view_;
  bool broadcast_ = false;
};

}  // namespace vasko
