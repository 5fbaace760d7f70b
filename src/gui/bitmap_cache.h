// Finds images by name, and keeps the bitmaps made of them.
#pragma once

#include "common/util/win32.h"

#include <map>
#include <memory>
#include <string>

#include "common/util/bytes.h"
#include "common/util/unique_handle.h"

namespace vasko {

class LocalStorage;

inline constexpr wchar_t kImageFolder[] = L"gui/img";

class BitmapCache {
 public:
  // `storage` may be empty. With `right_to_left`, an image's "_reverse" variant is preferred.
  BitmapCache(std::shared_ptr<LocalStorage> storage, bool right_to_left);

  // `name` is a file of the image folder or a "local:" location, with or without ".bmp"; failing those, a
  // path. The bitmap stays the cache's. Null when there is none, and then the next call looks again.
  HBITMAP LoadBitmap(const std::wstring& name, HDC dc);

 private:
  Bytes ReadImageFile(const std::wstring& name) const;

  std::shared_ptr<LocalStorage> storage_;
  bool right_to_left_;
  std::map<std::wstring, UniqueBitmap> bitmaps_;
};

}  // namespace vasko
