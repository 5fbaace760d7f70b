// Registers the common-control classes that we use.
#include "gui/common_controls.h"

#include "common/util/win32.h"

#include <commctrl.h>

namespace vasko {

void RegisterCommonControlClass(std::wstring_view window_class) {
  static constexpr struct {
    std::wstring_view name;
    DWORD flag;
  } kClasses[] = {{WC_COMBOBOXEXW, ICC_USEREX_CLASSES}, {UPDOWN_CLASSW, ICC_UPDOWN_CLASS}};

  for (const auto& known : kClasses) {
    if (known.name != window_class) continue;
    const INITCOMMONCONTROLSEX request{sizeof request, known.flag};
    InitCommonControlsEx(&request);
  }
}

}  // namespace vasko
