// Shows a bitmap.
#include "gui/components/image_box_component.h"

#include <utility>

#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "gui/bitmap.h"

namespace vasko {

std::shared_ptr<ImageBoxComponent> ImageBoxComponent::Create(const std::wstring& name,
                                                             const ComponentGeometry& geometry,
                                                             const ComponentSite& site,
                                                             const std::wstring& image_name,
                                                             bool transparent) {
  if (!site.databases) return nullptr;
  return PassingOnlyBadAlloc([&] {
    return MakeShared(new ImageBoxComponent(
        name, geometry, site, {},
        {.image_name = image_name, .transparent = transparent, .right_to_left = site.right_to_left}));
  });
}

std::shared_ptr<ImageBoxComponent> ImageBoxComponent::CreateDynamic(
    const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
    const std::weak_ptr<Coordinator>& coordinator, bool transparent) {
  if (!site.databases) return nullptr;
  return PassingOnlyBadAlloc([&] {
    return MakeShared(new ImageBoxComponent(name, geometry, site, coordinator, {.transparent = transparent}));
  });
}

ImageBoxComponent::ImageBoxComponent(const std::wstring& name, const ComponentGeometry& geometry,
                                     const ComponentSite& site, std::weak_ptr<Coordinator> coordinator,
                                     Look look)
    : GuiComponent(name, geometry, site, std::move(coordinator)),
      look_(std::move(look)),
      bitmap_cache_(site.local_storage, look_.right_to_left) {}

HWND ImageBoxComponent::CreateControl() {
  return CreateChildWindow(L"Static", L"", WS_GROUP | SS_CENTERIMAGE | SS_OWNERDRAW);
}

bool ImageBoxComponent::HandleParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam,
                                            LRESULT* result) {
  const DRAWITEMSTRUCT* item = OwnDrawItem(message, lparam);
  if (!item) return GuiComponent::HandleParentMessage(parent, message, wparam, lparam, result);
  DrawItem(item->hDC);
  *result = TRUE;
  return true;
}

const DRAWITEMSTRUCT* ImageBoxComponent::OwnDrawItem(UINT message, LPARAM lparam) const {
  const auto* item = message == WM_DRAWITEM ? reinterpret_cast<const DRAWITEMSTRUCT*>(lparam) : nullptr;
  return item && item->CtlID == GetControlId() ? item : nullptr;
}

void ImageBoxComponent::DrawItem(HDC dc) {
  // Right-to-left screens have images of their own where it matters: the others must not be mirrored.
  SetLayout(dc, LAYOUT_BITMAPORIENTATIONPRESERVED);
  draw_dc_ = dc;
  const ScopeExit forget_dc([this] { draw_dc_ = nullptr; });
  if (look_.image_name) {
    DrawImageByName(*look_.image_name, {}, 0, 0);
  } else {
    NotifyCoordinator();
  }
}

bool ImageBoxComponent::DrawImageByName(const std::wstring& name, const std::wstring& suffix, int dx,
                                        int dy) {
  if (!draw_dc_ || IsHidden()) return false;
  const HBITMAP bitmap = bitmap_cache_.LoadBitmap(suffix.empty() ? name : name + L'_' + suffix, draw_dc_);
  if (!bitmap) return false;
  const BitmapDc source(bitmap, draw_dc_);
  if (!source) return false;
  BlitImage(source.Get(), source.Width(), source.Height(), dx, dy);
  return true;
}

void ImageBoxComponent::DrawBitmap(HDC source, int width, int height, bool transparent) {
  look_.transparent = transparent;
  if (!IsHidden()) BlitImage(source, width, height, 0, 0);
}

void ImageBoxComponent::BlitImage(HDC source, int width, int height, int dx, int dy) {
  const int x = look_.margin + dx;
  const int y = look_.margin + dy;
  if (look_.transparent) {
    TransparentBlt(draw_dc_, x, y, width, height, source, 0, 0, width, height, GetPixel(source, 0, 0));
  } else {
    StretchBlt(draw_dc_, x, y, width, height, source, 0, 0, width, height, SRCCOPY);
  }
}

}  // namespace vasko
