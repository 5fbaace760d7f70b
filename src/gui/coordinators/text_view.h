// Shows the items of a list as the lines of a text component. Nothing can be selected.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "gui/components/gui_component.h"
#include "gui/views.h"

namespace vasko {

class TextView : public PickOneView {
 public:
  explicit TextView(std::shared_ptr<GuiComponent> component) : component_(std::move(component)) {}

  void ClearItems() override;
  void AddItem(const std::wstring& key, const std::wstring& text, bool skip) override;
  // Shows the key itself.
  void AddWordingItem(const std::wstring& key, bool skip) override { AddItem(key, key, skip); }
  void SelectItem(const std::wstring&) override {}
  std::wstring GetSelectedKey() const override { return {}; }
  void SelectNextItem() override {}

 private:
  std::shared_ptr<GuiComponent> component_;
  std::wstring text_;
};

}  // namespace vasko
