// The table of element types.
#include "screen/builders/component_factories.h"

#include "container/di_container_repository.h"

namespace vasko {

void RegisterComponentFactories(DIContainerRepository& repository) {
  const struct {
    const wchar_t* type;
    ComponentFactory factory;
  } types[] = {
      {L"Gui::ComboBox::Feature", kComboBoxFactory},
      {L"Gui::EditBox::Feature", kEditBoxFactory},
      {L"Gui::SpinBox::Feature", kSpinBoxFactory},
      {L"Gui::EditBox::Confirm::Feature", kConfirmEditBoxFactory},
      {L"Gui::Line", kLineFactory},
      {L"Gui::StaticText", kStaticTextFactory},
      {L"Gui::GroupBox", kGroupBoxFactory},
      {L"Gui::Frame", kFrameFactory},
      {L"Screen::SubScreen", kSubScreenFactory},
      {L"Screen::Dialog", kDialogFactory},
      {L"Gui::Image", kImageFactory},
      {L"Gui::Text::Util::Enumerate", kEnumerateTextFactory},
      {L"Gui::PushButton::Pure", kPureButtonFactory},
      {L"Gui::PushButton::Ok", kOkButtonFactory},
      {L"Gui::PushButton::Cancel", kCancelButtonFactory},
      {L"Gui::PushButton::Help", kHelpButtonFactory},
      {L"Gui::PushButton::RestoreDefaults", kRestoreDefaultsButtonFactory},
      {L"Control::DisplaySwitch", kDisplaySwitchFactory},
  };
  for (const auto& [type, factory] : types) repository.RegisterFactory(type, factory);
}

}  // namespace vasko
