// Chooses the image of a dynamic image box by the value of a feature.
#pragma once

#include <memory>
#include <string>

#include "gui/components/image_box_component.h"
#include "gui/coordinators/coordinator_support.h"
#include "model/coordinator.h"

namespace vasko {

// The feature F with the value V is drawn from the image F_V, else F. While it is disabled, F_V_disabled and
// F_disabled come first. A prefix P makes that P_F.
class ImageCoordinator : public Coordinator {
 public:
  // An empty feature name means `name`.
  static std::shared_ptr<ImageCoordinator> Create(const std::wstring& name,
                                                  const std::shared_ptr<ScreenModel>& model, HWND page_window,
                                                  const std::wstring& feature_name = {},
                                                  const std::wstring& image_prefix = {});

  std::wstring GetClassName() const override { return L"ImageCoordinator"; }
  void Initialize() override { OnModelChanged(); }
  void OnModelChanged() override;
  // The box asks to be drawn.
  void OnGuiChanged() override;

  void SetView(const std::shared_ptr<ImageBoxComponent>& component) {
    KeepFirst(image_component_, component);
  }

 private:
  ImageCoordinator(const std::wstring& name, const std::shared_ptr<ScreenModel>& model, HWND page_window,
                   const std::wstring& feature_name, const std::wstring& image_prefix);

  const std::wstring feature_name_;
  const std::wstring base_image_name_;
  std::shared_ptr<ImageBoxComponent> image_component_;
  std::wstring current_value_;
  bool disabled_ = false;
};

}  // namespace vasko
