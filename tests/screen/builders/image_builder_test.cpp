// Images, from layout to the pixels on the screen.
#include "tests/support/bmp_file.h"
#include "tests/support/dialog_fixture.h"

namespace vasko {
namespace {

using ImageElementTest = ScreenTest;

// What the display shows in the left and the right half of the image at the box's top-left corner.
std::pair<COLORREF, COLORREF> ColoursOf(HWND box) {
  RECT rect{};
  GetWindowRect(box, &rect);
  const WindowDc display(nullptr);
  return {GetPixel(display.Get(), rect.left + 2, rect.top + 2),
          GetPixel(display.Get(), rect.left + 12, rect.top + 2)};
}

TEST_F(ImageElementTest, IsTransparentUnlessToldAndNeverMirrored) {
  AddFile("gui/img/arrow.bmp", BmpFile(kRed));
  AddFile("gui/img/arrow_reverse.bmp", BmpFile(kGreen));
  AddFile("gui/img/logo.bmp", BmpFile(kBlue));
  AddDialog("main", R"(
    {"type": "Gui::Image", "name": "arrow", "params": {"x": 10, "y": 10, "width": 30, "height": 30}},
    {"type": "Gui::Image", "name": "other",
     "params": {"x": 50, "y": 10, "width": 30, "height": 30, "image_name": "logo", "transparent": false}})");

  for (const bool mirrored : {false, true}) {
    right_to_left = mirrored;
    RunDialog(L"main", [&](HWND window) {
      EXPECT_EQ(ColoursOf(FindControl(window, L"Static", 0)),
                std::pair(GetSysColor(COLOR_BTNFACE), mirrored ? kGreen : kRed));
      EXPECT_EQ(ColoursOf(FindControl(window, L"Static", 1)), std::pair(kMagenta, kBlue));
    });
  }
}

}  // namespace
}  // namespace vasko
