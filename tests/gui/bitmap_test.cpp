#include "gui/bitmap.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/bmp_file.h"

namespace vasko {
namespace {

TEST(Bitmap, KeepsItsColoursAtItsOwnSizeAndStretched) {
  const WindowDc dc(nullptr);
  const struct {
    int asked_width, asked_height, width, height;
  } cases[] = {{0, 0, 16, 16}, {40, 0, 16, 16}, {16, 16, 16, 16}, {40, 8, 40, 8}};
  for (const auto& c : cases) {
    const UniqueBitmap bitmap =
        BitmapFromBmpBytes(AsBytes(BmpFile(kGreen)), dc.Get(), c.asked_width, c.asked_height);
    EXPECT_EQ(GetBitmapPixel(bitmap.Get(), dc.Get(), c.width / 2 - 1, 0), kMagenta);
    EXPECT_EQ(GetBitmapPixel(bitmap.Get(), dc.Get(), c.width - 1, c.height - 1), kGreen);
    const BitmapDc source(bitmap.Get(), dc.Get());
    EXPECT_EQ(source.Width(), c.width);
    EXPECT_EQ(source.Height(), c.height);
  }
}

TEST(Bitmap, AFileThatIsCutShortGivesNone) {
  const WindowDc dc(nullptr);
  const Bytes file = ToBytes(BmpFile(kGreen));
  for (std::size_t length = 0; length < file.size(); ++length) {
    const ByteView part = ByteView(file).first(length);
    EXPECT_FALSE(BitmapFromBmpBytes(part, dc.Get())) << length;
    EXPECT_EQ(ReadBmpInfoHeader(part).biWidth, length < 54 ? 0 : 16) << length;
  }
}

TEST(Bitmap, AHeaderThatPointsBeyondTheFileGivesNone) {
  const WindowDc dc(nullptr);
  const struct {
    const char* what;
    std::size_t offset;
    DWORD value;
  } cases[] = {{"signature", 0, 0},
               {"pixel offset", 10, 63},
               {"pixel offset that wraps", 10, 0xFFFFFFF0},
               {"header length", 14, 400},
               {"width", 18, 17},
               {"width whose area wraps", 18, 0x10000010},
               {"rows from the top", 22, static_cast<DWORD>(-17)},
               {"bits per pixel", 28, 32},
               {"run lengths without a size", 30, BI_RLE8},
               {"full palette", 46, 0}};
  for (const auto& c : cases) {
    Bytes file = ToBytes(BmpFile(kGreen));
    std::memcpy(&file[c.offset], &c.value, sizeof c.value);
    EXPECT_FALSE(BitmapFromBmpBytes(file, dc.Get())) << c.what;
  }
}

}  // namespace
}  // namespace vasko
