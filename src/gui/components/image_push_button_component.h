// A push button that shows a bitmap in place of its caption.
#pragma once

#include "common/util/win32.h"

#include <commctrl.h>

#include <memory>
#include <string>

#include "gui/bitmap_cache.h"
#include "gui/components/push_button_component.h"

namespace vasko {

// With version 6 of the common controls it draws over the themed button; with older ones it draws all itself.
class ImagePushButtonComponent : public PushButtonComponent {
 public:
  // `image_name` is as for BitmapCache. While disabled, the image's "_disabled" variant is preferred.
  static std::shared_ptr<ImagePushButtonComponent> Create(const std::wstring& name,
                                                          const ComponentGeometry& geometry,
                                                          const ComponentSite& site,
                                                          const std::weak_ptr<Coordinator>& coordinator,
                                                          const std::wstring& image_name,
                                                          WORD control_id = kIdFromPool);

  bool HandleParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
  void Show() override;
  std::wstring GetClassName() const override { return L"ImagePushButtonComponent"; }

 private:
  ImagePushButtonComponent(const std::wstring& name, const ComponentGeometry& geometry,
                           const ComponentSite& site, std::weak_ptr<Coordinator> coordinator,
                           std::wstring image_name, WORD control_id);

  HWND CreateControl() override;
  void OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;

  bool DrawItem(const DRAWITEMSTRUCT& item, LRESULT* result);
  bool CustomDraw(const NMCUSTOMDRAW& draw, LRESULT* result);
  // Leaves `rect` at the area inside the frame.
  void DrawButtonFrame(HDC dc, RECT* rect, bool disabled, bool pushed) const;
  void DrawImage(HDC dc, const RECT& rect);
  HBITMAP LoadCurrentBitmap();

  const std::wstring image_name_;
  BitmapCache bitmap_cache_;
  bool owner_drawn_ = false;
  // An owner-drawn button has no style bit to say this.
  bool is_default_ = false;
};

}  // namespace vasko
