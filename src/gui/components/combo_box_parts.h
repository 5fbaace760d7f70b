// What a combo box knows of its options: their ids, their texts and their images.
#pragma once

#include "common/util/win32.h"

#include <commctrl.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/util/bytes.h"
#include "common/util/unique_handle.h"

namespace vasko {

class LocalStorage;
class PrintDatabasesIF;

// Numbers the names from 0, in the order in which they are first asked for.
class ComboBoxItemTable {
 public:
  int GetId(const std::wstring& name);
  // Empty for an unknown id.
  std::wstring FindName(int id) const;
  void Clear() { names_.clear(); }

 private:
  std::vector<std::wstring> names_;
};

// A lookup in which the host fails counts as one without a wording.
class ComboBoxWording {
 public:
  explicit ComboBoxWording(PrintDatabasesIF* databases) : databases_(databases) {}

  // The wording of the feature's element, else as GetText.
  std::wstring GetItemText(const std::wstring& feature, const std::wstring& element) const;
  // The wording, else the key.
  std::wstring GetText(const std::wstring& key) const;

 private:
  PrintDatabasesIF* const databases_;
};

// The images of the options, each read once. The first one decides the size and the colour depth of all.
class ComboBoxImageList {
 public:
  static constexpr int kNoImage = -1;

  // Without a storage there are no images.
  explicit ComboBoxImageList(std::shared_ptr<LocalStorage> storage) : storage_(std::move(storage)) {}

  // The window for whose device the bitmaps are made. The first one counts.
  void SetDeviceWindow(HWND window);

  // Of "component_item.bmp" in the image folder, or of `image_name` when there is one. The "_disabled" and
  // "_reverse" variants are preferred where they apply.
  int GetImageIndex(const std::wstring& component_name, const std::wstring& item_name, bool disabled,
                    bool right_to_left, const std::wstring& image_name = {});

  // Null and 0 by 0 until there is an image.
  HIMAGELIST GetHandle() const { return list_.Get(); }
  SIZE GetIconSize() const;

 private:
  static void Destroy(HIMAGELIST list) { ImageList_Destroy(list); }

  int FindOrLoad(const std::wstring& key, bool right_to_left);
  Bytes ReadImageFile(const std::wstring& name) const;
  int Add(ByteView file, bool right_to_left);

  const std::shared_ptr<LocalStorage> storage_;
  UniqueHandle<HIMAGELIST, Destroy> list_;
  std::map<std::wstring, int> indexes_;
  std::optional<WindowDc> dc_;
};

}  // namespace vasko
