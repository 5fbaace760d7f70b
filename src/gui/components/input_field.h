// A component that the user types into, as the input validator sees it.
#pragma once

#include "gui/components/gui_component.h"

namespace vasko {

enum class InputError {
  None,
  Invalid,
  // The two entries of a confirmation pair are not the same.
  Different
};

class InputField : public GuiComponent {
 public:
  // May change the field: a confirmation that differs is emptied.
  virtual InputError HasError() = 0;

 protected:
  using GuiComponent::GuiComponent;
};

}  // namespace vasko
