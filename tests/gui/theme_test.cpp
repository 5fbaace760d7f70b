#include "gui/theme.h"

#include <vssym32.h>

#include "tests/gui/bare_screen.h"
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

}  // namespace
}  // namespace vasko
