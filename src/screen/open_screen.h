// Runs a screen that is known only by its name.
#pragma once

#include "common/util/win32.h"

#include <memory>
#include <string>

#include "screen/screen_params.h"

namespace vasko {

class ScreenModel;

// "plugin::file" and "plugin::file::entry" are screens of the host's plug-ins; any other name is a layout,
// run as a modal dialog. Afterwards the opening screen, whose `model` may be null, shows what was changed.
void OpenScreenByName(const std::wstring& name, const ScreenParams& params, HWND owner,
                      const std::shared_ptr<ScreenModel>& model);

}  // namespace vasko
