// The element types that layouts can use.
#pragma once

#include "container/component_builder.h"

namespace vasko {

class DIContainerRepository;

void RegisterComponentFactories(DIContainerRepository& repository);

// Each is defined beside its builder.
extern const ComponentFactory kDialogFactory;
extern const ComponentFactory kDisplaySwitchFactory;
extern const ComponentFactory kEnumerateTextFactory;
extern const ComponentFactory kGroupBoxFactory;
extern const ComponentFactory kImageFactory;
extern const ComponentFactory kLineFactory;
extern const ComponentFactory kStaticTextFactory;

}  // namespace vasko
