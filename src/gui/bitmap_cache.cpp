// Finds images by name, and keeps the bitmaps made of them.
#include "gui/bitmap_cache.h"

#include <utility>

#include "common/storage/local_storage.h"
#include "common/util/storage_location.h"
#include "gui/bitmap.h"

namespace vasko {

BitmapCache::BitmapCache(std::shared_ptr<LocalStorage> storage, bool right_to_left)
    : storage_(std::move(storage)), right_to_left_(right_to_left) {}

HBITMAP BitmapCache::LoadBitmap(const std::wstring& name, HDC dc) {
  if (const auto known = bitmaps_.find(name); known != bitmaps_.end()) return known->second.Get();

  const Bytes file = ReadImageFile(name);
  UniqueBitmap bitmap = file.empty() ? UniqueBitmap(static_cast<HBITMAP>(LoadImageW(
                                           nullptr, name.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)))
                                     : BitmapFromBmpBytes(file, dc);
  return bitmap ? bitmaps_.emplace(name, std::move(bitmap)).first->second.Get() : nullptr;
}

Bytes BitmapCache::ReadImageFile(const std::wstring& name) const {
  static constexpr struct {
    const wchar_t* ending;
    bool only_right_to_left;
  } kVariants[] = {{L"_reverse", true}, {L"_reverse.bmp", true}, {L"", false}, {L".bmp", false}};

  if (!storage_) return {};
  const StorageLocation place =
      IsStorageLocation(name) ? ParseLocalLocation(name) : StorageLocation{kImageFolder, name, {}};
  for (const auto& variant : kVariants) {
    if (variant.only_right_to_left && !right_to_left_) continue;
    auto file = storage_->ReadFile(place.folder, place.name + variant.ending, LocalStorage::Layer::Any);
    if (file && !file->empty()) return std::move(*file);
  }
  return {};
}

}  // namespace vasko
