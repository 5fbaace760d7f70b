// Shows the items of a list as the lines of a text component.
#include "gui/coordinators/text_view.h"

namespace vasko {

void TextView::ClearItems() {
  text_.clear();
  if (component_) component_->SetText(text_);
}

void TextView::AddItem(const std::wstring&, const std::wstring& text, bool skip) {
  if (skip || !component_) return;
  text_ += text + L"\r\n";
  component_->SetText(text_);
}

}  // namespace vasko
