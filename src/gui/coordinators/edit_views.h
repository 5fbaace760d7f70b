// The views over an edit box and over a spin box.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "gui/components/edit_box_component.h"
#include "gui/components/up_down_box_component.h"
#include "gui/views.h"

namespace vasko {

class EditBoxView : public StringView {
 public:
  explicit EditBoxView(std::shared_ptr<EditBoxComponent> box) : box_(std::move(box)) {}

  std::wstring GetText() const override { return box_ ? box_->GetValueText() : std::wstring(); }
  void SetText(const std::wstring& text) override {
    if (box_) box_->SetText(text);
  }
  void SetLengthLimits(unsigned min, unsigned max) override {
    if (box_) box_->SetLengthLimits(min, max);
  }
  void SetInputClass(const std::wstring& spec) override {
    if (box_) box_->SetInputClass(spec);
  }
  void SetRequired(bool required) override {
    if (box_) box_->SetRequired(required);
  }
  void AddForbiddenValue(const std::wstring& value) override {
    if (box_) box_->AddForbiddenValue(value);
  }
  bool IsRequired() const override { return box_ && box_->IsRequired(); }
  unsigned GetMaxLength() const override { return box_ ? box_->GetMaxLength() : 0; }
  unsigned GetMinLength() const override { return box_ ? box_->GetMinLength() : 0; }

 private:
  std::shared_ptr<EditBoxComponent> box_;
};

class UpDownBoxView : public RangeView {
 public:
  explicit UpDownBoxView(std::shared_ptr<UpDownBoxComponent> box) : box_(std::move(box)) {}

  void SetRange(int min, int max, int decimals) override {
    if (box_) box_->SetRange(min, max, decimals);
  }
  int GetValue() const override { return box_ ? box_->GetValue() : 0; }
  void SetValue(int value) override {
    if (box_) box_->SetPosition(value);
  }

 private:
  std::shared_ptr<UpDownBoxComponent> box_;
};

}  // namespace vasko
