/*
 * Builds bitmap files in memory, turns them into bitmaps with BitmapFromBmpBytes and reads single
 * pixels back. Sound files must show the right colours near their corners at their own size and
 * when stretched, whatever their encoding. Files that are cut short, or whose header disagrees
 * with their length, must give an empty result. The sample from BmpFile is 16 by 16 pixels, and
 * FileOf assembles the 2 by 2 files for the other encodings.
 */
#include "gui/bitmap.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/bmp_file.h"

namespace vasko {
namespace {

TEST(Bitmap, KeepsItsColoursAtItsOwnSizeAndStretched) {
  const WindowDc dc(nullptr);
  // The requested size counts only if both sides are given: 40 by 0 falls back to 16 by 16, while
  // 40 by 8 stretches each side on its own.
  const struct {
    int asked_width, asked_height, width, height;
  } cases[] = {{0, 0, 16, 16}, {40, 0, 16, 16}, {16, 16, 16, 16}, {40, 8, 40, 8}};
  for (const auto& c : cases) {
    const UniqueBitmap bitmap =
        BitmapFromBmpBytes(AsBytes(BmpFile(kGreen)), dc.Get(), c.asked_width, c.asked_height);
    // The last column of the left half must still be pure magenta. At a width of 40 that is x =
    // 19, so blending across the middle would show up here.
    EXPECT_EQ(GetBitmapPixel(bitmap.Get(), dc.Get(), c.width / 2 - 1, 0), kMagenta);
    EXPECT_EQ(GetBitmapPixel(bitmap.Get(), dc.Get(), c.width - 1, c.height - 1), kGreen);
    const BitmapDc source(bitmap.Get(), dc.Get());
    EXPECT_EQ(source.Width(), c.width);
    EXPECT_EQ(source.Height(), c.height);
  }
}

template <class Header>
std::string FileOf(const Header& header, const Bytes& colours, const Bytes& pixels) {
  // The pixels follow the two headers and the colours directly. With a 40-byte header and 8 bytes
  // of colours they start at 14 + 40 + 8 = 62.
  const DWORD offset = sizeof(BITMAPFILEHEADER) + sizeof header + colours.size();
  const BITMAPFILEHEADER start{MAKEWORD('B', 'M'), offset + pixels.size(), 0, 0, offset};
  std::string file(reinterpret_cast<const char*>(&start), sizeof start);
  file.append(reinterpret_cast<const char*>(&header), sizeof header);
  return file.append(AsText(colours)).append(AsText(pixels));
}

// Each file is 2 by 2 pixels, red above blue.
TEST(Bitmap, ReadsEveryEncoding) {
  // The width is fixed at 2. A negative height means that the rows are stored from the top down.
  const auto info = [](LONG height, WORD bits, DWORD compression, DWORD length = 0, DWORD colours = 0) {
    return BITMAPINFOHEADER{
        sizeof(BITMAPINFOHEADER), 2, height, 1, bits, compression, length, 0, 0, colours, 0};
  };
  const Bytes palette = {0, 0, 255, 0, 255, 0, 0, 0};
  const Bytes words = {0x1F, 0, 0x1F, 0, 0, 0xF8, 0, 0xF8};
  BITMAPV4HEADER long_header{};
  const BITMAPINFOHEADER bit_fields = info(2, 16, BI_BITFIELDS);
  std::memcpy(&long_header, &bit_fields, sizeof bit_fields);
  // The copy brought along the length of the short header, so the size has to be set after it. The
  // masks are part of this longer header, which is why its file has no colours between header and
  // pixels.
  long_header.bV4Size = sizeof long_header;
  long_header.bV4RedMask = 0xF800;
  long_header.bV4GreenMask = 0x07E0;
  long_header.bV4BlueMask = 0x001F;
  const struct {
    const char* what;
    std::string file;
  } cases[] = {{"8-bit runs", FileOf(info(2, 8, BI_RLE8, 8, 2), palette, {2, 1, 0, 0, 2, 0, 0, 1})},
               {"4-bit runs", FileOf(info(2, 4, BI_RLE4, 8, 2), palette, {2, 0x11, 0, 0, 2, 0, 0, 1})},
               {"bit fields", FileOf(bit_fields, {0, 0xF8, 0, 0, 0xE0, 7, 0, 0, 0x1F, 0, 0, 0}, words)},
               {"bit fields in a long header", FileOf(long_header, {}, words)},
               {"rows from the top",
                FileOf(info(-2, 24, BI_RGB), {}, {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0})},
               {"short header", FileOf(BITMAPCOREHEADER{sizeof(BITMAPCOREHEADER), 2, 2, 1, 1},
                                       {0, 0, 255, 255, 0, 0}, {0xC0, 0, 0, 0, 0, 0, 0, 0})}};
  const WindowDc dc(nullptr);
  for (const auto& c : cases) {
    // Once at the file's own size and once enlarged three times, since scaling must work for each
    // encoding too.
    for (const int side : {2, 6}) {
      SCOPED_TRACE(testing::Message() << c.what << " at " << side);
      const UniqueBitmap bitmap = BitmapFromBmpBytes(AsBytes(c.file), dc.Get(), side, side);
      EXPECT_EQ(GetBitmapPixel(bitmap.Get(), dc.Get(), 0, 0), kRed);
      EXPECT_EQ(GetBitmapPixel(bitmap.Get(), dc.Get(), side - 1, side - 1), kBlue);
    }
    // One missing byte at the end is enough to refuse the file.
    EXPECT_FALSE(BitmapFromBmpBytes(AsBytes(c.file).first(c.file.size() - 1), dc.Get())) << c.what;
  }
}

TEST(Bitmap, AFileThatIsCutShortGivesNone) {
  const WindowDc dc(nullptr);
  const Bytes file = ToBytes(BmpFile(kGreen));
  for (std::size_t length = 0; length < file.size(); ++length) {
    const ByteView part = ByteView(file).first(length);
    EXPECT_FALSE(BitmapFromBmpBytes(part, dc.Get())) << length;
    // The info header is readable once all 14 + 40 = 54 bytes are there, and gives a width of 0
    // before that. From then on the width is known although the bitmap itself is still refused.
    EXPECT_EQ(ReadBmpInfoHeader(part).biWidth, length < 54 ? 0 : 16) << length;
  }
}

TEST(Bitmap, AHeaderThatPointsBeyondTheFileGivesNone) {
  const WindowDc dc(nullptr);
  // The wrapping width is chosen to look harmless in 32 bits: 0x10000010 times 16 rows is
  // 0x100000100, of which 0x100 remains, exactly the area of the true 16 by 16 picture. The height
  // of -17 asks for one row more than the file has.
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
    // A new copy for each case, so that exactly one change is tested at a time.
    Bytes file = ToBytes(BmpFile(kGreen));
    // Writes four bytes even where the field has two. At offset 28 this also sets the lower half
    // of the compression to zero.
    std::memcpy(&file[c.offset], &c.value, sizeof c.value);
    EXPECT_FALSE(BitmapFromBmpBytes(file, dc.Get())) << c.what;
  }
}

}  // namespace
}  // namespace vasko
