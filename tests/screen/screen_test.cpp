// How a screen and its sub-screen follow their surroundings: the system's looks, the printer, a property
// sheet.
#include "screen/screen.h"

#include <prsht.h>

#include <set>

#include "tests/gui/bare_screen.h"
#include "tests/support/bmp_file.h"
#include "tests/support/dialog_fixture.h"
#include "tests/support/visual_styles.h"

namespace vasko {
namespace {

// "sides" and "punch" are in the dialog itself, "copies" and "staple" in its frame. The printer can neither
// punch nor staple.
class FramedScreenTest : public ScreenTest {
 protected:
  // The red label backgrounds give one layout colour to look for in the dialog and one in the
  // frame. The minimum of 10 for "copies" lets a single typed digit be out of range.
  FramedScreenTest() {
    host.caps.Load(R"({"sides": {"type": "pickone", "options": ["one", "two"]},
                       "copies": {"type": "range", "min": 10, "max": 99, "value": "20", "default": "20"}})");
    AddDialog("main", R"(
      {"type": "Gui::ComboBox::Feature", "name": "sides",
       "params": {"x": 20, "y": 20, "width": 120, "label": {"bgcolor": {"r": 255}}}},
      {"type": "Gui::ComboBox::Feature", "name": "punch", "params": {"x": 180, "y": 20, "width": 120}},
      {"type": "Gui::Frame", "name": "form", "params": {"x": 20, "y": 80, "width": 300, "height": 150}})");
    AddLayout("form", R"({"type": "Screen::SubScreen", "modules": [
      {"type": "Gui::SpinBox::Feature", "name": "copies",
       "params": {"x": 10, "y": 20, "width": 120, "label": {"bgcolor": {"r": 255}}}},
      {"type": "Gui::ComboBox::Feature", "name": "staple", "params": {"x": 10, "y": 70, "width": 120}}]})");
  }
};

// Repaints the window at once, so that the pixel read is current and not left from an earlier
// state. The pixel lies two in from the bottom right corner of the client area, away from where a
// label's text starts.
COLORREF BackgroundOf(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  RECT client;
  GetClientRect(window, &client);
  return GetPixel(WindowDc(window).Get(), client.right - 2, client.bottom - 2);
}

TEST_F(FramedScreenTest, HighContrastTakesTheLayoutsColoursAway) {
  bool high_contrast = true;
  using Settings = SwappedImport<decltype(SystemParametersInfoW)>;
  const Settings settings("SystemParametersInfoW", [&](UINT action, UINT size, void* data, UINT flags) {
    // Just the high contrast query is answered here. Other queries go to the real function, since
    // the dialog and the system depend on true answers.
    if (action != SPI_GETHIGHCONTRAST) return Settings::Real(action, size, data, flags);
    static_cast<HIGHCONTRASTW*>(data)->dwFlags = HCF_AVAILABLE | (high_contrast ? HCF_HIGHCONTRASTON : 0);
    return TRUE;
  });
  const HWND window = OpenModeless(L"main");
  // The rounds run on, off, on, so the colours must both come back and go away again in a dialog
  // that stays open.
  for (int round = 0; round < 3; ++round) {
    for (const wchar_t* label : {L"sides", L"copies"}) {
      EXPECT_EQ(BackgroundOf(FindControlByText(window, label)),
                high_contrast ? GetSysColor(COLOR_BTNFACE) : kRed)
          << label << " in round " << round;
    }
    high_contrast = !high_contrast;
    // The message goes to the dialog alone, so the label of "copies" changes only if the news is
    // passed on to the frame's content.
    SendMessageW(window, WM_SYSCOLORCHANGE, 0, 0);
  }
}

TEST_F(FramedScreenTest, TheThemeTextureReachesTheDialogAndItsFrame) {
  const VisualStyles styles;
  for (const bool textured : {false, true}) {
    MakeDialog(L"main");
    // The texture is asked for before the window is created, and the plain round before it gives
    // the comparison.
    if (textured) dialog->EnableThemeTexture();
    dialog->Create();
    const HWND window = dialog->GetHwnd();
    PumpMessages(window);
    EXPECT_EQ(BackgroundOf(window) != GetSysColor(COLOR_BTNFACE), textured);
    // The parent of the "copies" label is the frame's content window. It must match its dialog in
    // both rounds, or the frame would stand out as a patch.
    EXPECT_EQ(BackgroundOf(GetParent(FindControlByText(window, L"copies"))), BackgroundOf(window));
  }
}

TEST_F(FramedScreenTest, SyncModelShowsTheFeaturesOfAnotherPrinterModel) {
  const HWND window = OpenModeless(L"main");
  const HWND own = FindControlByText(window, L"punch");
  const HWND framed = FindControlByText(window, L"staple");
  host.caps.Load(R"({"punch": {"type": "pickone", "options": ["off", "on"]},
                     "staple": {"type": "pickone", "options": ["off", "on"]}})");
  // New capabilities under an unchanged model name are not picked up. The name set further down is
  // what makes SyncModel show the two controls.
  dialog->SyncModel();
  EXPECT_FALSE(IsWindowVisible(own) || IsWindowVisible(framed)) << "The model is still the same";

  host.caps.model_name = L"Qorva Sample 200";
  dialog->SyncModel();
  EXPECT_TRUE(IsWindowVisible(own));
  EXPECT_TRUE(IsWindowVisible(framed));
}

TEST_F(FramedScreenTest, RefreshViewCommitsAHalfTypedNumber) {
  const HWND copies = FindControlByText(OpenModeless(L"main"), L"20");
  // 5 is below the minimum of 10. While it is only typed, the host keeps 20; RefreshView then
  // commits it, raised to 10, and the field shows the corrected number.
  RetypeText(copies, L"5");
  EXPECT_EQ(HostValue(L"copies"), L"20");
  dialog->RefreshView();
  EXPECT_EQ(HostValue(L"copies"), L"10");
  EXPECT_EQ(TextOf(copies), L"10");
}

TEST_F(FramedScreenTest, ASubScreenLocksTheDrawingOfItsDialog) {
  const HWND window = OpenModeless(L"main");
  const HWND content = GetParent(FindControlByText(window, L"copies"));
  std::vector<HWND> locked;
  // The calls are recorded instead of carried out, because the real function would hold back
  // drawing on the desktop. A null target is how Windows is told to unlock.
  const SwappedImport<decltype(LockWindowUpdate)> lock("LockWindowUpdate", [&](HWND target) {
    locked.push_back(target);
    return TRUE;
  });
  for (const HWND asking : {content, window}) {
    Screen::LockRedrawOf(asking, true);
    Screen::LockRedrawOf(asking, false);
  }
  // Whether the content or the dialog asks, the dialog's window is the one locked, so both give
  // the same pair.
  EXPECT_EQ(locked, (std::vector<HWND>{window, nullptr, window, nullptr}));
}

TEST_F(FramedScreenTest, APropertyPageKeepsItsSheetInformed) {
  struct Page : TestDialog {
    using TestDialog::TestDialog;
    std::wstring GetScreenKind() const override { return kPropertyPageKind; }
  };
  BareScreen sheet;
  dialog = std::make_shared<Page>(L"main", JobParams(), sheet.window);
  dialog->Create();
  const HWND page = dialog->GetHwnd();
  const auto run_nested = [&](const std::function<void(Screen&)>& end) {
    const auto nested = std::make_shared<TestDialog>(L"nested", JobParams(), page);
    // DoModal returns only when the nested dialog ends, so the second function ends it from
    // within, by OK or by Cancel.
    WithModalDialog([&] { nested->DoModal(); }, [&](HWND) { end(*nested); });
  };

  using Notices = std::set<std::pair<UINT, WPARAM>>;
  const Notices changed = {{PSM_CHANGED, reinterpret_cast<WPARAM>(page)}};
  const struct {
    const char* what;
    std::function<void()> act;
    // A set ignores order and repeats: several PSM_CHANGED messages for one action count as one
    // notice.
    Notices expected;
  } cases[] = {{"opening", [] {}, {}},
               {"typing in the frame", [&] { RetypeText(FindControlByText(page, L"20"), L"30"); }, changed},
               {"reset", [&] { dialog->ResetModel(); }, changed},
               {"OK of a nested dialog", [&] { run_nested(&Screen::OnOk); }, changed},
               {"Cancel of a nested dialog", [&] { run_nested(&Screen::OnCancel); }, changed},
               {"apply",
                [&] { dialog->ApplyPropertySheet(); },
                {{PSM_UNCHANGED, reinterpret_cast<WPARAM>(page)}, {PSM_APPLY, 0}}}};
  // The cases run on one page and build on each other. Pumping first lets posted messages arrive,
  // and the exchange empties the record so that the next case starts from nothing.
  for (const auto& c : cases) {
    c.act();
    PumpMessages(page);
    const auto heard = std::exchange(sheet.private_messages, {});
    EXPECT_EQ(Notices(heard.begin(), heard.end()), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace vasko
