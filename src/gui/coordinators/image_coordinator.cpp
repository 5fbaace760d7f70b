// Chooses the image of a dynamic image box by the value of a feature.
#include "gui/coordinators/image_coordinator.h"

#include <utility>

#include "common/host/borrowed.h"
#include "common/util/guards.h"
#include "model/screen_model.h"

namespace vasko {

std::shared_ptr<ImageCoordinator> ImageCoordinator::Create(const std::wstring& name,
                                                           const std::shared_ptr<ScreenModel>& model,
                                                           HWND page_window, const std::wstring& feature_name,
                                                           const std::wstring& image_prefix) {
  return PassingOnlyBadAlloc([&] {
    return MakeRegistered(new ImageCoordinator(name, model, page_window, feature_name, image_prefix));
  });
}

ImageCoordinator::ImageCoordinator(const std::wstring& name, const std::shared_ptr<ScreenModel>& model,
                                   HWND page_window, const std::wstring& feature_name,
                                   const std::wstring& image_prefix)
    : Coordinator(name, model, page_window),
      feature_name_(feature_name.empty() ? name : feature_name),
      base_image_name_(image_prefix.empty() ? feature_name_ : image_prefix + L'_' + feature_name_) {}

void ImageCoordinator::OnModelChanged() {
  const SharedFeature record = Model() ? Model()->GetFeature(feature_name_) : nullptr;
  if (!record) return;
  std::wstring value = CopyText(record->current_value);
  const bool disabled = record->disabled != 0;
  if (value == current_value_ && disabled == disabled_) return;

  current_value_ = std::move(value);
  disabled_ = disabled;
  if (image_component_) image_component_->InvalidateParentArea(true);
}

void ImageCoordinator::OnGuiChanged() {
  if (!image_component_) return;
  const auto draw = [this](const std::wstring& suffix) {
    return image_component_->DrawImageByName(base_image_name_, suffix, 0, 0);
  };
  if (disabled_ && (draw(current_value_ + L"_disabled") || draw(L"disabled"))) return;
  if (!draw(current_value_)) draw({});
}

}  // namespace vasko
