// The coordinator of an element that shows no value of its feature, such as a push button.
#pragma once

#include <memory>
#include <string>

#include "common/util/guards.h"
#include "gui/coordinators/value_coordinator.h"

namespace vasko {

// The element is hidden, disabled and enabled with the feature, and never writes to it.
class NoValueItemCoordinator : public ValueCoordinator {
 public:
  static std::shared_ptr<NoValueItemCoordinator> Create(const std::wstring& name,
                                                        const std::shared_ptr<ScreenModel>& model,
                                                        HWND page_window) {
    return PassingOnlyBadAlloc([&] {
      auto coordinator = MakeShared(new NoValueItemCoordinator(name, model, page_window));
      coordinator->RegisterFeature(false);
      return coordinator;
    });
  }

  std::wstring GetClassName() const override { return L"NoValueItemCoordinator"; }

 private:
  NoValueItemCoordinator(const std::wstring& name, const std::shared_ptr<ScreenModel>& model,
                         HWND page_window)
      : ValueCoordinator(name, model, page_window) {}

  void InitGui() override {}
  ReadResult ReadGuiValue() override { return ReadResult::Unchanged; }
  void ShowValue(const FeatureRecord&) override {}
  void RestoreGuiValue() override {}
};

}  // namespace vasko
