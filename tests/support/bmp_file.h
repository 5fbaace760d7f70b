// Small ".bmp" files for tests.
#pragma once

#include "common/util/win32.h"

#include <string>

namespace vasko {

inline constexpr COLORREF kMagenta = RGB(255, 0, 255);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

// A square of 16 pixels with a palette of two colours: the left half magenta, the right half `colour`.
inline std::string BmpFile(COLORREF colour) {
  constexpr int kSide = 16;
  std::string file;
  const auto append = [&](const auto& record) {
    file.append(reinterpret_cast<const char*>(&record), sizeof record);
  };
  constexpr DWORD kPixelOffset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + 2 * sizeof(RGBQUAD);
  append(BITMAPFILEHEADER{MAKEWORD('B', 'M'), kPixelOffset + kSide * kSide, 0, 0, kPixelOffset});
  append(BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), kSide, kSide, 1, 8, BI_RGB, 0, 0, 0, 2, 0});
  for (const COLORREF entry : {kMagenta, colour}) {
    append(RGBQUAD{GetBValue(entry), GetGValue(entry), GetRValue(entry), 0});
  }
  for (int pixel = 0; pixel < kSide * kSide; ++pixel) file += pixel % kSide < kSide / 2 ? '\0' : '\1';
  return file;
}

}  // namespace vasko
