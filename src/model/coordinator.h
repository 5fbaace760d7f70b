// The root of the objects that tie a window component to a screen's model.
#pragma once

#include "common/util/win32.h"

#include <memory>
#include <string>

namespace vasko {

class ScreenModel;

// Always owned by a shared pointer, usually its builder's. The model and the component hold it weakly.
class Coordinator : public std::enable_shared_from_this<Coordinator> {
 public:
  Coordinator(const Coordinator&) = delete;
  Coordinator& operator=(const Coordinator&) = delete;
  virtual ~Coordinator() = default;

  virtual std::wstring GetClassName() const = 0;

  // The screen has built its components.
  virtual void Initialize() {}
  // The user changed something in the component.
  virtual void OnGuiChanged() {}
  // The screen is about to commit: a change that failed to reach the model gets another try.
  virtual void RetryFailedChange() {}
  // Any value of the model may have changed.
  virtual void OnModelChanged() {}
  // The screen's features are back at their defaults.
  virtual void RestoreDefault() {}
  // The printer model changed, and with it the set of features.
  virtual void UpdateState() {}

  // Starts observing the model, when there is one.
  void Register();

  // The feature's name, or the element's when there is no feature.
  const std::wstring& GetName() const { return name_; }

 protected:
  Coordinator(std::wstring name, std::shared_ptr<ScreenModel> model, HWND page_window);

  // May be null.
  const std::shared_ptr<ScreenModel>& Model() const { return model_; }
  HWND PageWindow() const { return page_window_; }

 private:
  std::wstring name_;
  std::shared_ptr<ScreenModel> model_;
  HWND page_window_;
};

}  // namespace vasko
