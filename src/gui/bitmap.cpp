// Bitmaps made from ".bmp" files.
#include "gui/bitmap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace vasko {
namespace {

constexpr std::size_t kInfoOffset = sizeof(BITMAPFILEHEADER);

template <class Record>
std::optional<Record> ReadRecord(ByteView file, std::size_t offset) {
  if (!AsText(file).starts_with("BM") || file.size() < offset + sizeof(Record)) return std::nullopt;
  Record record;
  std::memcpy(&record, file.data() + offset, sizeof record);
  return record;
}

// The header in its usual form, also when the file has the old 12-byte one. Only biSize tells them apart.
std::optional<BITMAPINFOHEADER> ReadAnyHeader(ByteView file) {
  const auto core = ReadRecord<BITMAPCOREHEADER>(file, kInfoOffset);
  if (!core) return std::nullopt;
  if (core->bcSize >= sizeof(BITMAPINFOHEADER)) return ReadRecord<BITMAPINFOHEADER>(file, kInfoOffset);
  if (core->bcSize != sizeof(BITMAPCOREHEADER)) return std::nullopt;
  return BITMAPINFOHEADER{
      core->bcSize, core->bcWidth, core->bcHeight, core->bcPlanes, core->bcBitCount, BI_RGB, 0, 0, 0, 0, 0};
}

// The length of the header with the masks or the colour table behind it.
std::uint64_t InfoLength(const BITMAPINFOHEADER& header) {
  std::uint64_t colours = header.biClrUsed;
  if (header.biBitCount <= 8) {
    const std::uint64_t all = 1u << header.biBitCount;
    colours = colours == 0 ? all : std::min(colours, all);
  }
  const std::uint64_t colour_size =
      header.biSize == sizeof(BITMAPCOREHEADER) ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD);
  // The longer headers hold their masks themselves.
  const DWORD with_masks = sizeof header + (header.biCompression == BI_BITFIELDS ? 3 * sizeof(DWORD) : 0);
  const DWORD length = header.biSize < sizeof header ? header.biSize : std::max(header.biSize, with_masks);
  return length + colours * colour_size;
}

// The number of bytes that GDI will read as pixels; 0 for a header that makes no sense.
std::uint64_t PixelLength(const BITMAPINFOHEADER& header) {
  if (header.biWidth < 1 || header.biPlanes != 1 || header.biBitCount > 32) return 0;
  if (header.biCompression == BI_RLE4 || header.biCompression == BI_RLE8) return header.biSizeImage;
  if (header.biCompression != BI_RGB && header.biCompression != BI_BITFIELDS) return 0;
  const std::uint64_t row = (static_cast<std::uint64_t>(header.biWidth) * header.biBitCount + 31) / 32 * 4;
  return row * static_cast<std::uint64_t>(std::llabs(header.biHeight));
}

// Copies, because GDI wants both parts aligned, and inside the file they are not.
struct Dib {
  const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }

  LONG width;
  // Negative when the rows run from the top.
  LONG height;
  Bytes info;
  Bytes pixels;
};

Bytes CopyIfInside(ByteView file, std::uint64_t offset, std::uint64_t length) {
  if (offset > file.size() || length > file.size() - offset) return {};
  const ByteView part = file.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
  return {part.begin(), part.end()};
}

std::optional<Dib> ReadDib(ByteView file) {
  const auto file_header = ReadRecord<BITMAPFILEHEADER>(file, 0);
  const auto header = ReadAnyHeader(file);
  if (!file_header || !header) return std::nullopt;

  Dib dib{header->biWidth, header->biHeight, CopyIfInside(file, kInfoOffset, InfoLength(*header)),
          CopyIfInside(file, file_header->bfOffBits, PixelLength(*header))};
  if (dib.info.empty() || dib.pixels.empty()) return std::nullopt;
  return dib;
}

UniqueBitmap Stretch(const Dib& dib, HDC dc, int width, int height) {
  UniqueBitmap bitmap(CreateCompatibleBitmap(dc, width, height));
  const BitmapDc target(bitmap.Get(), dc);
  if (!bitmap || !target) return {};
  const int lines = StretchDIBits(target.Get(), 0, 0, width, height, 0, 0, dib.width, std::abs(dib.height),
                                  dib.pixels.data(), dib.Info(), DIB_RGB_COLORS, SRCCOPY);
  if (lines == static_cast<int>(GDI_ERROR)) return {};
  return bitmap;
}

}  // namespace

UniqueBitmap BitmapFromBmpBytes(ByteView file, HDC dc, int width, int height) {
  const auto dib = ReadDib(file);
  if (!dib) return {};
  if (width > 0 && height > 0 && (width != dib->width || height != dib->height)) {
    return Stretch(*dib, dc, width, height);
  }
  return UniqueBitmap(
      CreateDIBitmap(dc, &dib->Info()->bmiHeader, CBM_INIT, dib->pixels.data(), dib->Info(), DIB_RGB_COLORS));
}

BITMAPINFOHEADER ReadBmpInfoHeader(ByteView file) {
  return ReadRecord<BITMAPINFOHEADER>(file, kInfoOffset).value_or(BITMAPINFOHEADER{});
}

COLORREF GetBitmapPixel(HBITMAP bitmap, HDC dc, int x, int y) {
  const BitmapDc source(bitmap, dc);
  return source ? GetPixel(source.Get(), x, y) : 0;
}

BitmapDc::BitmapDc(HBITMAP bitmap, HDC dc) : dc_(CreateCompatibleDC(dc)), selection_(dc_.Get(), bitmap) {
  GetObjectW(bitmap, sizeof info_, &info_);
}

}  // namespace vasko
