// The pick-one view of a combo box.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "gui/components/combo_box_component.h"
#include "gui/views.h"

namespace vasko {

class ComboBoxView : public PickOneView {
 public:
  explicit ComboBoxView(std::shared_ptr<ComboBoxComponent> combo_box) : combo_box_(std::move(combo_box)) {}

  void ClearItems() override {
    if (combo_box_) combo_box_->ClearItems();
  }
  void AddItem(const std::wstring& key, const std::wstring& text, bool skip) override {
    if (combo_box_ && !skip) combo_box_->AddItem(key, text);
  }
  void AddWordingItem(const std::wstring& key, bool skip) override {
    if (combo_box_ && !skip) combo_box_->AddWordingItem(key);
  }
  void SelectItem(const std::wstring& key) override {
    if (combo_box_) combo_box_->SelectItem(key);
  }
  std::wstring GetSelectedKey() const override {
    return combo_box_ ? combo_box_->GetSelectedKey() : std::wstring();
  }
  void SelectNextItem() override {
    if (combo_box_) combo_box_->SelectNextItem();
  }

 private:
  const std::shared_ptr<ComboBoxComponent> combo_box_;
};

}  // namespace vasko
