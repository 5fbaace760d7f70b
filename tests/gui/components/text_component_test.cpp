#include "gui/components/text_component.h"

#include <richedit.h>

#include "gui/coordinators/text_view.h"
#include "tests/gui/bare_screen.h"
#include "tests/support/test_host.h"

namespace vasko {
namespace {

class TextComponents : public testing::Test {
 protected:
  const UniqueModule rich_edit_{LoadLibraryW(L"MSFTEDIT.dll")};
  const ComponentGeometry bordered_{0, 0, 200, 80, WS_BORDER};
  TestHost host_;
  BareScreen screen_{&host_.databases};
};

TEST_F(TextComponents, ListItemsAsLinesAndRunTheirKeys) {
  const auto enter = std::make_shared<Counter>();
  const auto escape = std::make_shared<Counter>();
  // The program fills these boxes: a wording under their names is no text of theirs.
  host_.wordings.texts = {{L"plain", L"Plain"}, {L"rich", L"Rich"}};
  const KeyCommands keys{MakeCommand(enter, &Counter::Count), MakeCommand(escape, &Counter::Count)};
  const std::shared_ptr<GuiComponent> texts[] = {
      TextComponent::Create(L"plain", bordered_, screen_.site, keys),
      RichTextComponent::Create(L"rich", bordered_, screen_.site, keys)};
  for (const auto& text : texts) {
    text->RefreshText();
    EXPECT_EQ(TextOf(*text), L"");
    EXPECT_FALSE(GetWindowLongW(text->GetHwnd(), GWL_STYLE) & WS_BORDER);
    EXPECT_TRUE(GetWindowLongW(text->GetHwnd(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);

    TextView view(text);
    view.AddItem(L"0", L"cleared", false);
    view.ClearItems();
    view.AddItem(L"0", L"first", false);
    view.AddItem(L"1", L"skipped", true);
    view.AddWordingItem(L"second", false);
    EXPECT_EQ(TextOf(*text), L"first\r\nsecond\r\n");

    for (const WPARAM key : {VK_RETURN, VK_ESCAPE, VK_DOWN, VK_RETURN}) {
      SendMessageW(text->GetHwnd(), WM_KEYDOWN, key, 0);
    }
  }
  EXPECT_EQ(enter->count, 4);
  EXPECT_EQ(escape->count, 2);
}

TEST_F(TextComponents, RichTextTakesThePlainFormOfTheDialogFont) {
  const UniqueFont font(CreateFontW(-11, 0, 0, 0, FW_BOLD, TRUE, 0, 0, 0, 0, 0, 0, 0, L"Tahoma"));
  screen_.font = font.Get();
  const auto text = RichTextComponent::Create(L"rich", bordered_, screen_.site, {});
  text->RefreshText();
  text->SetText(L"text");

  CHARFORMATW format{};
  format.cbSize = sizeof format;
  SendMessageW(text->GetHwnd(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  EXPECT_EQ(format.yHeight, 160);
  EXPECT_STREQ(format.szFaceName, L"Tahoma");
  EXPECT_EQ(format.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_AUTOCOLOR), DWORD{CFE_AUTOCOLOR});
}

}  // namespace
}  // namespace vasko
