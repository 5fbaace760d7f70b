#include "gui/theme.h"

#include <vssym32.h>

#include <string_view>

#include "tests/gui/bare_screen.h"
#include "tests/support/swapped_import.h"
#include "tests/support/visual_styles.h"

namespace vasko {
namespace {

void ExpectThemed(bool themed) {
  const BareScreen screen;
  MARGINS margins{};
  EXPECT_EQ(ThemeApi::GetComCtlVersion(), themed ? 6 : 5);
  EXPECT_EQ(ThemeApi::EnableDialogTexture(screen.window), themed);
  EXPECT_EQ(ThemeApi::GetThemeMargins(screen.window, L"Button", nullptr, BP_PUSHBUTTON, PBS_NORMAL,
                                      TMT_CONTENTMARGINS, nullptr, &margins),
            themed ? S_OK : E_FAIL);
  EXPECT_EQ(margins.cxLeftWidth > 0, themed);
  EXPECT_EQ(bool(ThemeApi::CreateThemedBackgroundBrush(screen.window, screen.window, L"Tab", TABP_BODY, 0)),
            themed);
  EXPECT_FALSE(ThemeApi::CreateThemedBackgroundBrush(screen.window, screen.window, L"NoSuchClass", 1, 0));
}

TEST(ThemeApi, WorksOnlyWithVersion6OfTheCommonControls) {
  ExpectThemed(false);
  const VisualStyles styles;
  ExpectThemed(true);
}

TEST(ThemeApi, AMissingEntryFailsOnlyTheCallsThatNeedIt) {
  const VisualStyles styles;
  const BareScreen screen;
  // Over the stand-in of the styles.
  using Lookup = SwappedImport<decltype(GetProcAddress), 1>;
  const Lookup lookup("GetProcAddress", [](HMODULE library, const char* name) {
    const bool hidden = !IS_INTRESOURCE(name) && std::string_view(name) == "GetThemeMargins";
    return hidden ? nullptr : Lookup::Real(library, name);
  });
  MARGINS margins{};
  EXPECT_EQ(ThemeApi::GetThemeMargins(screen.window, L"Button", nullptr, BP_PUSHBUTTON, PBS_NORMAL,
                                      TMT_CONTENTMARGINS, nullptr, &margins),
            E_FAIL);
  EXPECT_TRUE(ThemeApi::EnableDialogTexture(screen.window));
  EXPECT_TRUE(ThemeApi::CreateThemedBackgroundBrush(screen.window, screen.window, L"Tab", TABP_BODY, 0));
}

}  // namespace
}  // namespace vasko
