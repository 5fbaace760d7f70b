#include "gui/common_controls.h"

#include "common/util/win32.h"

#include <commctrl.h>

#include "tests/gui/bare_screen.h"
#include "tests/support/swapped_import.h"

namespace vasko {
namespace {

TEST(CommonControls, AreRegisteredBeforeAComponentCreatesOne) {
  struct Control : GuiComponent {
    Control(const wchar_t* window_class, HWND parent) : GuiComponent(window_class, {}, {parent}) {}
    HWND CreateControl() override { return CreateChildWindow(GetName().c_str(), L"", 0); }
    std::wstring GetClassName() const override { return L"Control"; }
  };
  using Init = SwappedImport<decltype(InitCommonControlsEx)>;
  DWORD registered = 0;
  const Init init("InitCommonControlsEx", [&](const INITCOMMONCONTROLSEX* request) {
    registered = request->dwICC;
    return Init::Real(request);
  });

  const BareScreen screen;
  for (const auto& [window_class, flag] :
       {std::pair<const wchar_t*, DWORD>{L"ComboBoxEx32", ICC_USEREX_CLASSES},
        {L"msctls_updown32", ICC_UPDOWN_CLASS}}) {
    Control control(window_class, screen.window);
    control.Show();
    EXPECT_NE(control.GetHwnd(), nullptr);
    EXPECT_EQ(registered, flag);
  }
}

}  // namespace
}  // namespace vasko
