// What a combo box knows of its options.
#include "gui/components/combo_box_parts.h"

#include <algorithm>

#include "common/host/borrowed.h"
#include "common/storage/local_storage.h"
#include "common/util/guards.h"
#include "gui/bitmap.h"
#include "gui/bitmap_cache.h"

namespace vasko {
namespace {

HIMAGELIST CreateImageListFor(HBITMAP bitmap, ByteView file, bool right_to_left) {
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  const BITMAPINFOHEADER header = ReadBmpInfoHeader(file);
  // The ILC_COLOR flags are bit counts. The old short header has its own elsewhere.
  const UINT colours = header.biSize >= sizeof header ? header.biBitCount : ILC_COLOR24;
  return ImageList_Create(info.bmWidth, info.bmHeight,
                          colours | ILC_MASK | (right_to_left ? ILC_MIRROR | ILC_PERITEMMIRROR : 0), 2, 2);
}

}  // namespace

int ComboBoxItemTable::GetId(const std::wstring& name) {
  const auto id = std::ranges::find(names_, name) - names_.begin();
  if (id == std::ssize(names_)) names_.push_back(name);
  return id;
}

std::wstring ComboBoxItemTable::FindName(int id) const {
  return id >= 0 && id < std::ssize(names_) ? names_[id] : std::wstring();
}

std::wstring ComboBoxWording::GetItemText(const std::wstring& feature, const std::wstring& element) const {
  const std::wstring text = IgnoringErrors([&] { return ReadElementWording(databases_, feature, element); });
  return text.empty() ? GetText(element) : text;
}

std::wstring ComboBoxWording::GetText(const std::wstring& key) const {
  return IgnoringErrors(key, [&] { return WordingOrKey(databases_, key); });
}

void ComboBoxImageList::SetDeviceWindow(HWND window) {
  if (!dc_) dc_.emplace(window);
}

SIZE ComboBoxImageList::GetIconSize() const {
  int width = 0;
  int height = 0;
  return list_ && ImageList_GetIconSize(list_.Get(), &width, &height) ? SIZE{width, height} : SIZE{};
}

int ComboBoxImageList::GetImageIndex(const std::wstring& component_name, const std::wstring& item_name,
                                     bool disabled, bool right_to_left, const std::wstring& image_name) {
  std::wstring key = image_name;
  if (key.empty()) {
    key = item_name.empty() ? component_name : component_name + L'_' + item_name;
    if (disabled) key += L"_disabled";
  }
  const int index = FindOrLoad(key, right_to_left);
  return index == kNoImage && disabled ? GetImageIndex(component_name, item_name, false, right_to_left)
                                       : index;
}

int ComboBoxImageList::FindOrLoad(const std::wstring& key, bool right_to_left) {
  if (const auto known = indexes_.find(key); known != indexes_.end()) return known->second;

  Bytes file = right_to_left ? ReadImageFile(key + L"_reverse.bmp") : Bytes();
  if (file.empty()) file = ReadImageFile(key + L".bmp");
  const int index = file.empty() ? kNoImage : Add(file, right_to_left);
  if (index != kNoImage) indexes_.emplace(key, index);
  return index;
}

Bytes ComboBoxImageList::ReadImageFile(const std::wstring& name) const {
  if (!storage_) return {};
  return storage_->ReadFile(kImageFolder, name, LocalStorage::Layer::Any).value_or(Bytes());
}

int ComboBoxImageList::Add(ByteView file, bool right_to_left) {
  if (!dc_) return kNoImage;
  const HDC dc = dc_->Get();
  SetLayout(dc, LAYOUT_BITMAPORIENTATIONPRESERVED);
  // The bitmap comes first, so that a damaged file does not decide the size of the list.
  const UniqueBitmap bitmap = BitmapFromBmpBytes(file, dc);
  if (!bitmap) return kNoImage;
  if (!list_) list_.Reset(CreateImageListFor(bitmap.Get(), file, right_to_left));
  if (!list_) return kNoImage;
  return ImageList_AddMasked(list_.Get(), bitmap.Get(), GetBitmapPixel(bitmap.Get(), dc, 0, 0));
}

}  // namespace vasko
