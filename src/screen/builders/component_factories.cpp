// The table of element types.
#include "screen/builders/component_factories.h"

#include "container/di_container_repository.h"

namespace vasko {

void RegisterComponentFactories(DIContainerRepository& repository) {
  const struct {
    const wchar_t* type;
    ComponentFactory factory;
  } types[] = {
      {L"Gui::Line", kLineFactory},
      {L"Gui::StaticText", kStaticTextFactory},
      {L"Gui::GroupBox", kGroupBoxFactory},
      {L"Screen::Dialog", kDialogFactory},
      {L"Gui::Image", kImageFactory},
      {L"Gui::Text::Util::Enumerate", kEnumerateTextFactory},
      {L"Control::DisplaySwitch", kDisplaySwitchFactory},
  };
  for (const auto& [type, factory] : types) repository.RegisterFactory(type, factory);
}

}  // namespace vasko
