// A push button that shows a bitmap in place of its caption.
#include "gui/components/image_push_button_component.h"

#include <vssym32.h>

#include <utility>

#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "gui/bitmap.h"
#include "gui/theme.h"

namespace vasko {
namespace {

constexpr int kUnthemedMargin = 3;

bool IsDialog(HWND window) { return MAKEINTATOM(GetClassWord(window, GCW_ATOM)) == WC_DIALOG; }

// The colour of the top left pixel is transparent.
void DrawBitmapCentered(const BitmapDc& source, HDC target, const RECT& box) {
  const int width = source.Width();
  const int height = source.Height();
  TransparentBlt(target, box.left + (box.right - box.left - width) / 2,
                 box.top + (box.bottom - box.top - height) / 2, width, height, source.Get(), 0, 0, width,
                 height, GetPixel(source.Get(), 0, 0));
}

}  // namespace

std::shared_ptr<ImagePushButtonComponent> ImagePushButtonComponent::Create(
    const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
    const std::weak_ptr<Coordinator>& coordinator, const std::wstring& image_name, WORD control_id) {
  return PassingOnlyBadAlloc([&] {
    return MakeShared(
        new ImagePushButtonComponent(name, geometry, site, coordinator, image_name, control_id));
  });
}

ImagePushButtonComponent::ImagePushButtonComponent(const std::wstring& name,
                                                   const ComponentGeometry& geometry,
                                                   const ComponentSite& site,
                                                   std::weak_ptr<Coordinator> coordinator,
                                                   std::wstring image_name, WORD control_id)
    : PushButtonComponent(name, geometry, site, std::move(coordinator), control_id),
      image_name_(std::move(image_name)),
      bitmap_cache_(site.local_storage, right_to_left_) {}

HWND ImagePushButtonComponent::CreateControl() {
  owner_drawn_ = ThemeApi::GetComCtlVersion() < ThemeApi::kFirstThemedComCtlVersion;
  const HWND window = CreateButton(BS_BITMAP | (owner_drawn_ ? BS_OWNERDRAW : BS_PUSHBUTTON));
  // The image is never mirrored.
  const LONG ex_style = GetWindowLongW(window, GWL_EXSTYLE);
  if (ex_style & WS_EX_LAYOUTRTL) SetWindowLongW(window, GWL_EXSTYLE, ex_style & ~WS_EX_LAYOUTRTL);
  return window;
}

void ImagePushButtonComponent::Show() {
  PushButtonComponent::Show();
  if (owner_drawn_) Subclass();
}

// To the dialog manager an owner-drawn button is no push button: Enter on it would press OK instead.
void ImagePushButtonComponent::OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  if (owner_drawn_ && message == BM_SETSTYLE) {
    is_default_ = (wparam & BS_DEFPUSHBUTTON) != 0;
    wparam = (wparam & ~BS_TYPEMASK) | BS_OWNERDRAW;
  }
  PushButtonComponent::OnWindowMessage(message, wparam, lparam, result);
  if (owner_drawn_ && message == WM_GETDLGCODE) {
    *result |= is_default_ ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON;
  }
}

bool ImagePushButtonComponent::HandleParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam,
                                                   LRESULT* result) {
  if (PushButtonComponent::HandleParentMessage(parent, message, wparam, lparam, result)) return true;
  if (!lparam || !GetHwnd()) return false;

  if (message == WM_DRAWITEM && owner_drawn_) {
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
    return item.hwndItem == GetHwnd() && DrawItem(item, result);
  }
  if (message != WM_NOTIFY || owner_drawn_) return false;
  const auto& header = *reinterpret_cast<const NMHDR*>(lparam);
  if (header.hwndFrom != GetHwnd() || header.code != static_cast<UINT>(NM_CUSTOMDRAW)) return false;
  const bool handled = CustomDraw(*reinterpret_cast<const NMCUSTOMDRAW*>(lparam), result);
  // In any other window that memory is the window class's own.
  if (IsDialog(parent_window_)) SetWindowLongPtrW(parent_window_, DWLP_MSGRESULT, *result);
  return handled;
}

bool ImagePushButtonComponent::DrawItem(const DRAWITEMSTRUCT& item, LRESULT* result) {
  RECT rect = item.rcItem;
  DrawButtonFrame(item.hDC, &rect, IsDisabled(), item.itemState & ODS_SELECTED);
  DrawImage(item.hDC, rect);
  if (item.itemState & ODS_FOCUS) {
    InflateRect(&rect, -1, -1);
    DrawFocusRect(item.hDC, &rect);
  }
  *result = TRUE;
  return true;
}

void ImagePushButtonComponent::DrawButtonFrame(HDC dc, RECT* rect, bool disabled, bool pushed) const {
  if (is_default_) {
    FrameRect(dc, rect, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(rect, -1, -1);
  }
  DrawFrameControl(dc, rect, DFC_BUTTON,
                   DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (disabled ? DFCS_INACTIVE : 0) |
                       (pushed ? DFCS_PUSHED | DFCS_FLAT : 0));
}

bool ImagePushButtonComponent::CustomDraw(const NMCUSTOMDRAW& draw, LRESULT* result) {
  if (draw.dwDrawStage != CDDS_PREPAINT) return false;
  RECT rect = draw.rc;
  MARGINS margins{};
  if (FAILED(ThemeApi::GetThemeMargins(GetHwnd(), L"Button", draw.hdc, BP_PUSHBUTTON, PBS_NORMAL,
                                       TMT_CONTENTMARGINS, &rect, &margins))) {
    margins = {kUnthemedMargin, kUnthemedMargin, kUnthemedMargin, kUnthemedMargin};
  }
  rect = {rect.left + margins.cxLeftWidth, rect.top + margins.cyTopHeight, rect.right - margins.cxRightWidth,
          rect.bottom - margins.cyBottomHeight};
  DrawImage(draw.hdc, rect);
  if (draw.uItemState & CDIS_FOCUS) DrawFocusRect(draw.hdc, &rect);
  *result = CDRF_SKIPDEFAULT;
  return true;
}

void ImagePushButtonComponent::DrawImage(HDC dc, const RECT& rect) {
  const HBITMAP bitmap = LoadCurrentBitmap();
  if (!bitmap) return;
  if (const BitmapDc source{bitmap, dc}) DrawBitmapCentered(source, dc, rect);
}

HBITMAP ImagePushButtonComponent::LoadCurrentBitmap() {
  const WindowDc dc(GetHwnd());
  const HBITMAP greyed =
      IsDisabled() ? bitmap_cache_.LoadBitmap(image_name_ + L"_disabled", dc.Get()) : nullptr;
  return greyed ? greyed : bitmap_cache_.LoadBitmap(image_name_, dc.Get());
}

}  // namespace vasko
