// A coordinator's place among its model's observers.
#include "model/coordinator.h"

#include <utility>

#include "model/screen_model.h"

namespace vasko {

Coordinator::Coordinator(std::wstring name, std::shared_ptr<ScreenModel> model, HWND page_window)
    : name_(std::move(name)), model_(std::move(model)), page_window_(page_window) {}

void Coordinator::Register() {
  if (model_) model_->AddObserver(shared_from_this());
}

}  // namespace vasko
