// The system's HTML Help viewer.
#pragma once

#include "common/util/win32.h"

#include <string>

namespace vasko {

// `location` is "file.chm::page". Does nothing on a system without the viewer.
void DisplayHelpTopic(HWND owner, const std::wstring& location);

}  // namespace vasko
