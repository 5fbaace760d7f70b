// Combo boxes, from layout to the host's values, with and without version 6 of the common controls.
#include <optional>

#include "common/util/text_metrics.h"
#include "gui/bitmap.h"
#include "gui/components/combo_box_component.h"
#include "tests/support/bmp_file.h"
#include "tests/support/dialog_fixture.h"
#include "tests/support/visual_styles.h"

namespace vasko {
namespace {

using Texts = std::vector<std::wstring>;

class ComboBoxTest : public ScreenTest, public testing::WithParamInterface<bool> {
 protected:
  ComboBoxTest() {
    if (GetParam()) styles_.emplace();
    host.caps.Load(R"({
      "paper": {"type": "pickone", "options": ["plain", {"name": "foil", "locked": true}, "card"]},
      "sides": {"type": "pickone", "value": "two",
                "options": ["one", {"name": "two", "disabled_when": [[["paper", "==", "card"]]]}, "book"]}})");
    host.wordings.Load(R"({"paper": "Paper", "paper/plain": "Plain paper", "plain": "No", "card": "Card"})");
  }

  void AddLists(const std::string& more_paper_params = {}) {
    AddDialog("main", R"(
      {"type": "Gui::ComboBox::Feature", "name": "paper", "params": {"x": 30, "y": 30, "width": 150)" +
                          more_paper_params + R"(}},
      {"type": "Gui::ComboBox::Feature", "name": "sides", "params": {"x": 30, "y": 80, "width": 150}})");
  }

 private:
  std::optional<VisualStyles> styles_;
};

INSTANTIATE_TEST_SUITE_P(Styles, ComboBoxTest, testing::Bool());

HWND List(HWND window, std::size_t index = 0) { return FindControl(window, WC_COMBOBOXEXW, index); }

HWND Inner(HWND list) { return FindControl(list, WC_COMBOBOXW); }

Texts ItemsOf(HWND list) {
  Texts texts;
  for (int i = 0; i < SendMessageW(list, CB_GETCOUNT, 0, 0); ++i) {
    wchar_t text[100] = {};
    SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    texts.push_back(text);
  }
  return texts;
}

// The colour that an option's image shows on either side, where the other side is transparent.
std::optional<COLORREF> ImageOf(HWND list, int index) {
  COMBOBOXEXITEMW item{};
  item.mask = CBEIF_IMAGE;
  item.iItem = index;
  item.iImage = -1;
  SendMessageW(list, CBEM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  const auto images = reinterpret_cast<HIMAGELIST>(SendMessageW(list, CBEM_GETIMAGELIST, 0, 0));
  const WindowDc desktop(nullptr);
  const UniqueBitmap bitmap(CreateCompatibleBitmap(desktop.Get(), 16, 16));
  const BitmapDc dc(bitmap.Get(), desktop.Get());
  PatBlt(dc.Get(), 0, 0, 16, 16, BLACKNESS);
  if (!images || !ImageList_Draw(images, item.iImage, dc.Get(), 0, 0, ILD_TRANSPARENT)) return std::nullopt;
  return GetPixel(dc.Get(), 4, 8) | GetPixel(dc.Get(), 12, 8);
}

TEST_P(ComboBoxTest, ListsTheAvailableOptionsBehindItsLabel) {
  AddLists();
  RunDialog(L"main", [&](HWND window) {
    const HWND paper = List(window);
    EXPECT_EQ(ItemsOf(paper), (Texts{L"Plain paper", L"Card"}));
    EXPECT_EQ(TextOf(GetWindow(paper, GW_HWNDPREV)), L"Paper");
    EXPECT_EQ(TextOf(GetWindow(List(window, 1), GW_HWNDPREV)), L"sides");
    EXPECT_EQ(TextOf(List(window, 1)), L"two");
    std::vector<int> place = LayoutPlace(30, 30, 150, 0);
    place[3] = PlaceOf(Inner(paper), window)[3];
    EXPECT_EQ(PlaceOf(paper, window), place);
    EXPECT_EQ(dialog->GetComponentNameAt(Inner(paper)), L"paper");
  });
}

TEST_P(ComboBoxTest, ItsBalloonStandsLeftOfItOrWhereTheLayoutSaysAndItsLabelNeedsAWidth) {
  AddDialog("main", R"(
    {"type": "Gui::ComboBox::Feature", "name": "paper", "params": {"x": 60, "y": 30}},
    {"type": "Gui::ComboBox::Feature", "name": "sides",
     "params": {"x": 60, "y": 80, "width": 150, "balloon": {"x": 240, "y": 100}}},
    {"type": "Gui::ComboBox::Feature", "name": "tray", "params": {"x": 60, "y": 130, "width": 150, "label": false}})");
  RunDialog(L"main", [&](HWND window) {
    const auto balloon = [&](const wchar_t* name) {
      return dialog->Root()->FindComponent(L"BalloonIconComponent", name)->GetHwnd();
    };
    const HWND paper = List(window);
    EXPECT_EQ(PlaceOf(paper, window)[0], LayoutPlace(60, 30, 0, 0)[0]);
    EXPECT_EQ(PlaceOf(balloon(L"paper"), window)[0], LayoutPlace(42, 0, 0, 0)[0]);
    EXPECT_EQ(PlaceOf(balloon(L"sides"), window), LayoutPlace(240, 102, 17, 17));

    // A label stands just before its list; a list without one follows the element before it.
    EXPECT_FALSE(GetWindow(paper, GW_HWNDPREV)) << "A label 0 wide is none";
    EXPECT_EQ(TextOf(GetWindow(List(window, 1), GW_HWNDPREV)), L"sides");
    EXPECT_EQ(GetWindow(List(window, 2), GW_HWNDPREV), balloon(L"sides"));
  });
}

TEST_P(ComboBoxTest, BothWindowsAnswerTheChosenTextWithinTheBuffer) {
  AddLists();
  RunDialog(L"main", [](HWND window) {
    for (const HWND control : {List(window), Inner(List(window))}) {
      EXPECT_EQ(TextOf(control), L"Plain paper");
      wchar_t buffer[] = L"#####";
      EXPECT_EQ(SendMessageW(control, WM_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer)), 0);
      EXPECT_STREQ(buffer, L"#####");
      EXPECT_EQ(SendMessageW(control, WM_GETTEXT, 4, reinterpret_cast<LPARAM>(buffer)), 3);
      EXPECT_EQ(std::wstring(buffer, 5), std::wstring(L"Pla\0#", 5));
    }
  });
}

TEST_P(ComboBoxTest, AChoiceReachesTheHostAndTheOtherLists) {
  AddLists();
  RunDialog(L"main", [&](HWND window) {
    PressKey(window, VK_F4);
    PressKey(window, VK_DOWN);
    PressKey(window, VK_RETURN);
    ASSERT_TRUE(IsOpen(window));
    EXPECT_EQ(HostValue(L"paper"), L"card");
    EXPECT_EQ(ItemsOf(List(window, 1)), (Texts{L"one", L"book"}));
    EXPECT_EQ(TextOf(List(window, 1)), L"one");

    host.caps.requests.clear();
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(List(window)), CBN_SELCHANGE), 0);
    EXPECT_TRUE(host.caps.requests.empty()) << "The value is the same";

    PressKey(window, VK_F4);
    PressKey(window, VK_ESCAPE);
    EXPECT_TRUE(IsOpen(window)) << "Escape closes only the list";
  });
}

TEST_P(ComboBoxTest, ARefusedChoiceIsTakenBack) {
  AddLists();
  RunDialog(L"main", [&](HWND window) {
    host.caps[L"paper"].options.pop_back();
    PressKey(window, VK_DOWN);
    EXPECT_EQ(HostValue(L"paper"), L"plain");
    EXPECT_EQ(TextOf(List(window)), L"Plain paper");
  });
}

TEST_P(ComboBoxTest, AFailingHostLeavesNoWindowLockedAndNoOptionNameless) {
  AddLists();
  host.FailIn("GetElementWording", ProcessorFault);
  RunDialog(L"main", [&](HWND window) {
    EXPECT_EQ(ItemsOf(List(window, 1)), (Texts{L"one", L"two", L"book"}));
    host.FailIn("SetValue", ProcessorFault);
    PressKey(window, VK_DOWN);
    EXPECT_TRUE(LockWindowUpdate(GetDesktopWindow()));
    LockWindowUpdate(nullptr);
  });
}

TEST_P(ComboBoxTest, AnIconReplacesTheImagesAndStepsThroughTheOptions) {
  AddFile("gui/img/paper_plain.bmp", BmpFile(kRed));
  AddLists(R"(, "icon": {"x": 200, "y": 30, "width": 16, "height": 16})");
  RunDialog(L"main", [&](HWND window) {
    EXPECT_EQ(ImageOf(List(window), 0), std::nullopt);
    const std::vector<int> on_icon = LayoutPlace(208, 38, 0, 0);
    for (const wchar_t* value : {L"card", L"plain"}) {
      SetFocus(Inner(List(window, 1)));
      SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(on_icon[0], on_icon[1]));
      EXPECT_EQ(HostValue(L"paper"), value);
      EXPECT_EQ(GetFocus(), Inner(List(window)));
    }
  });
}

TEST_P(ComboBoxTest, ImagesFollowTheStateAndTheDirection) {
  host.caps.Load(R"({"sides": {"type": "pickone", "options": ["cut", "one", "two"],
                               "disabled_when": [[["paper", "==", "card"]]]}})");
  std::string cut = BmpFile(kRed);
  cut[offsetof(BITMAPINFOHEADER, biWidth) + sizeof(BITMAPFILEHEADER)] = 100;
  AddFile("gui/img/sides_cut.bmp", cut);
  AddFile("gui/img/sides_one.bmp", BmpFile(kRed));
  AddFile("gui/img/sides_one_disabled.bmp", BmpFile(kGreen));
  AddFile("gui/img/sides_two.bmp", BmpFile(kRed));
  AddFile("gui/img/sides_two_reverse.bmp", BmpFile(kBlue));
  AddLists();
  for (const bool mirrored : {false, true}) {
    right_to_left = mirrored;
    RunDialog(L"main", [&](HWND window) {
      const HWND sides = List(window, 1);
      EXPECT_EQ(ImageOf(sides, 1), kRed);
      EXPECT_EQ(ImageOf(sides, 2), mirrored ? kBlue : kRed);
      PressKey(window, VK_DOWN);
      EXPECT_FALSE(IsWindowEnabled(sides));
      EXPECT_EQ(ImageOf(sides, 1), kGreen);
      EXPECT_EQ(ImageOf(sides, 2), mirrored ? kBlue : kRed);
      EXPECT_EQ(
          ImageList_GetImageCount(reinterpret_cast<HIMAGELIST>(SendMessageW(sides, CBEM_GETIMAGELIST, 0, 0))),
          3);
    });
  }
}

TEST_P(ComboBoxTest, TheOpenListGrowsToItsWidestText) {
  const std::wstring text(60, L'W');
  host.wordings.texts[L"card"] = text;
  AddLists();
  RunDialog(L"main", [&](HWND window) {
    const auto dropped_width = [](HWND list) {
      SendMessageW(list, CB_SHOWDROPDOWN, TRUE, 0);
      const LRESULT width = SendMessageW(Inner(list), CB_GETDROPPEDWIDTH, 0, 0);
      SendMessageW(list, CB_SHOWDROPDOWN, FALSE, 0);
      return width;
    };
    const int text_width = MeasureTextLines(text, window, false).cx;
    EXPECT_EQ(dropped_width(List(window)), text_width + 7);
    EXPECT_LE(dropped_width(List(window, 1)), PlaceOf(List(window, 1), window)[2]);

    const auto paper = std::static_pointer_cast<ComboBoxComponent>(
        dialog->Root()->FindComponent(L"ComboBoxComponent", L"paper"));
    for (int i = 0; i < 60; ++i) paper->AddItem(std::to_wstring(i), L"more");
    EXPECT_EQ(dropped_width(List(window)), text_width + 7 + 17) << "With room for the scroll bar";
  });
}

}  // namespace
}  // namespace vasko
