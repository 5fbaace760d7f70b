// The element types that layouts can use.
#pragma once

#include "container/component_builder.h"

namespace vasko {

class DIContainerRepository;

void RegisterComponentFactories(DIContainerRepository& repository);

// Each is defined beside its builder.
extern const ComponentFactory kCancelButtonFactory;
extern const ComponentFactory kComboBoxFactory;
extern const ComponentFactory kConfirmEditBoxFactory;
extern const ComponentFactory kDialogFactory;
extern const ComponentFactory kDisplaySwitchFactory;
extern const ComponentFactory kEditBoxFactory;
extern const ComponentFactory kEnumerateTextFactory;
extern const ComponentFactory kFrameFactory;
extern const ComponentFactory kGroupBoxFactory;
extern const ComponentFactory kHelpButtonFactory;
extern const ComponentFactory kImageFactory;
extern const ComponentFactory kLineFactory;
extern const ComponentFactory kOkButtonFactory;
extern const ComponentFactory kPureButtonFactory;
extern const ComponentFactory kRestoreDefaultsButtonFactory;
extern const ComponentFactory kSpinBoxFactory;
extern const ComponentFactory kStaticTextFactory;
extern const ComponentFactory kSubScreenFactory;

}  // namespace vasko
