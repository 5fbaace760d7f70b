// Registers the common-control classes that we use: the printing application may not have.
#pragma once

#include <string_view>

namespace vasko {

// To be called before a window of the class is created. Does nothing for classes that need no registering.
void RegisterCommonControlClass(std::wstring_view window_class);

}  // namespace vasko
