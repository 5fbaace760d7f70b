// Bitmaps made from ".bmp" files. The files may be the user's, so nothing in them is trusted.
#pragma once

#include "common/util/win32.h"

#include "common/util/bytes.h"
#include "common/util/unique_handle.h"

namespace vasko {

// A bitmap for `dc`, stretched when a width and a height are given. Empty unless the file's headers, colours
// and pixels all lie inside it.
UniqueBitmap BitmapFromBmpBytes(ByteView file, HDC dc, int width = 0, int height = 0);

// All zero when the file is no ".bmp" file or too short to hold the header.
BITMAPINFOHEADER ReadBmpInfoHeader(ByteView file);

// 0 when no device context can be made.
COLORREF GetBitmapPixel(HBITMAP bitmap, HDC dc, int x, int y);

// A bitmap selected into a memory device context for the length of a scope: the source of a blit.
class BitmapDc {
 public:
  // `dc` is the one to be compatible with.
  BitmapDc(HBITMAP bitmap, HDC dc);

  explicit operator bool() const { return static_cast<bool>(dc_); }
  HDC Get() const { return dc_.Get(); }
  int Width() const { return info_.bmWidth; }
  int Height() const { return info_.bmHeight; }

 private:
  UniqueMemoryDc dc_;
  ScopedSelect selection_;
  BITMAP info_{};
};

}  // namespace vasko
