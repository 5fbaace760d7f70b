// The drop-down list from which the user picks one option.
#include "gui/components/combo_box_component.h"

#include <algorithm>
#include <utility>

#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "common/util/text_metrics.h"

namespace vasko {
namespace {

// All in pixels. The first is the room for the control together with its open list.
constexpr int kDroppedHeight = 512;
constexpr int kScrollBarWidth = 17;
constexpr int kImageGap = 4;
constexpr int kListMargins = 7;

BOOL CALLBACK NoteWindow(HWND window, LPARAM last) {
  *reinterpret_cast<HWND*>(last) = window;
  return TRUE;
}

int HeightOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect.bottom - rect.top;
}

ComboBoxComponent* ComponentOf(HWND inner_window) {
  return reinterpret_cast<ComboBoxComponent*>(GetWindowLongPtrW(inner_window, GWLP_USERDATA));
}

// Answers the number of characters copied, without the terminator.
std::size_t CopyTruncated(const std::wstring& text, wchar_t* buffer, std::size_t size) {
  if (!buffer || size == 0) return 0;
  const std::size_t length = text.copy(buffer, size - 1);
  buffer[length] = L'\0';
  return length;
}

// In a mirrored box the closed choice can come with a clipping region that leaves out the wrong end, as if
// the arrow stood there. The box puts its own region back afterwards.
void ClipToClosedChoice(const DRAWITEMSTRUCT& item) {
  if (!(item.itemState & ODS_COMBOBOXEDIT) || !(GetLayout(item.hDC) & LAYOUT_RTL)) return;
  SelectClipRgn(item.hDC, nullptr);
  IntersectClipRect(item.hDC, item.rcItem.left, item.rcItem.top, item.rcItem.right, item.rcItem.bottom);
}

}  // namespace

std::shared_ptr<ComboBoxComponent> ComboBoxComponent::Create(const std::wstring& name,
                                                             const ComponentGeometry& geometry,
                                                             const ComponentSite& site,
                                                             const std::weak_ptr<Coordinator>& coordinator) {
  return PassingOnlyBadAlloc(
      [&] { return MakeShared(new ComboBoxComponent(name, geometry, site, coordinator)); });
}

ComboBoxComponent::ComboBoxComponent(const std::wstring& name, const ComponentGeometry& geometry,
                                     const ComponentSite& site, std::weak_ptr<Coordinator> coordinator)
    : GuiComponent(name, geometry, site, std::move(coordinator)),
      wording_(site.databases),
      image_list_(site.local_storage) {}

ComboBoxComponent::~ComboBoxComponent() {
  // The windows may have gone with their parent.
  if (!inner_window_ || ComponentOf(inner_window_) != this) return;
  SetWindowLongPtrW(inner_window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_inner_proc_));
  SetWindowLongPtrW(inner_window_, GWLP_USERDATA, 0);
  Unsubclass();
  // The control outlives the image list, and draws itself once more when it loses the focus.
  if (image_list_.GetHandle()) Send(CBEM_SETIMAGELIST);
}

HWND ComboBoxComponent::CreateControl() {
  ComponentGeometry with_list = geometry_;
  with_list.height = kDroppedHeight;
  return CreateChildWindow(WC_COMBOBOXEXW, nullptr, WS_BORDER | WS_GROUP | WS_TABSTOP | CBS_DROPDOWNLIST, 0,
                           with_list);
}

void ComboBoxComponent::RefreshText() {
  GuiComponent::RefreshText();
  if (GetHwnd() && !inner_window_) AdoptInnerWindow();
}

void ComboBoxComponent::AdoptInnerWindow() {
  EnumChildWindows(GetHwnd(), NoteWindow, reinterpret_cast<LPARAM>(&inner_window_));
  if (!inner_window_) return;
  // Without this style, screen readers do not ask an owner-drawn combo box for its text.
  SetWindowLongW(inner_window_, GWL_STYLE, GetWindowLongW(inner_window_, GWL_STYLE) | CBS_HASSTRINGS);

  Subclass();
  previous_inner_proc_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(inner_window_, GWLP_WNDPROC));
  SetWindowLongPtrW(inner_window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(inner_window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&InnerWindowProc));

  image_list_.SetDeviceWindow(inner_window_);
  UpdateHeight();
}

bool ComboBoxComponent::TakeFocus() {
  if (!inner_window_ || !IsReachable()) return false;
  SetFocus(inner_window_);
  return true;
}

std::wstring ComboBoxComponent::GetNameOfWindow(HWND window) const {
  return inner_window_ && window == inner_window_ ? GetName() : GuiComponent::GetNameOfWindow(window);
}

int ComboBoxComponent::Send(UINT message, WPARAM wparam, LPARAM lparam) const {
  return GetHwnd() ? static_cast<int>(SendMessageW(GetHwnd(), message, wparam, lparam)) : CB_ERR;
}

void ComboBoxComponent::UpdateHeight() {
  if (inner_window_) geometry_.height = HeightOf(inner_window_);
}

void ComboBoxComponent::ClearItems() {
  Send(CB_RESETCONTENT);
  item_table_.Clear();
  widest_text_ = 0;
}

void ComboBoxComponent::AddItem(const std::wstring& name, const std::wstring& text) {
  const int id = item_table_.GetId(name);
  const int image = image_list_.GetImageIndex(GetName(), name, !IsEnabled(), right_to_left_);
  const bool has_image = image != ComboBoxImageList::kNoImage;
  if (has_image && !Send(CBEM_GETIMAGELIST)) {
    Send(CBEM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(image_list_.GetHandle()));
  }
  widest_text_ = std::max<int>(widest_text_, MeasureTextLines(text, GetHwnd(), false).cx);

  COMBOBOXEXITEMW item{};
  item.mask = CBEIF_TEXT | (has_image ? CBEIF_IMAGE | CBEIF_SELECTEDIMAGE : 0);
  item.iItem = id;
  item.pszText = const_cast<wchar_t*>(text.c_str());
  item.iImage = item.iSelectedImage = image;
  const int index = Send(CBEM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  if (index >= 0) Send(CB_SETITEMDATA, index, id);
}

void ComboBoxComponent::AddWordingItem(const std::wstring& name) {
  AddItem(name, wording_.GetItemText(GetName(), name));
}

void ComboBoxComponent::SelectItem(const std::wstring& name) {
  const int count = name.empty() ? 0 : Send(CB_GETCOUNT);
  int index = 0;
  while (index < count && item_table_.FindName(Send(CB_GETITEMDATA, index)) != name) ++index;
  Send(CB_SETCURSEL, index < count ? index : 0);
  UpdateHeight();
}

std::wstring ComboBoxComponent::GetSelectedKey() const {
  const int index = Send(CB_GETCURSEL);
  return index < 0 ? std::wstring() : item_table_.FindName(Send(CB_GETITEMDATA, index));
}

void ComboBoxComponent::SelectNextItem() {
  if (coordinator_.expired() || !IsEnabled()) return;
  const int next = Send(CB_GETCURSEL) + 1;
  Send(CB_SETCURSEL, next == Send(CB_GETCOUNT) ? 0 : next);
  TakeFocus();
  NotifyCoordinator();
}

void ComboBoxComponent::OnCommand(WORD notification_code) {
  if (coordinator_.expired()) return;
  switch (notification_code) {
    case CBN_SELCHANGE:
      NotifyCoordinator();
      break;
    case CBN_DROPDOWN:
      SizeDropDown();
      break;
    case CBN_CLOSEUP:
      InvalidateParentArea(true);
      break;
  }
}

void ComboBoxComponent::SizeDropDown() {
  const int item_height = Send(CB_GETITEMHEIGHT);
  const int count = Send(CB_GETCOUNT);
  const int height =
      count > 0 ? kDroppedHeight : HeightOf(GetHwnd()) + GetSystemMetrics(SM_CYEDGE) + item_height;
  SetWindowPos(inner_window_, nullptr, 0, 0, geometry_.width, height, SWP_NOMOVE | SWP_NOZORDER);

  RECT dropped{};
  Send(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
  const int visible_rows = (dropped.bottom - dropped.top - geometry_.height) / std::max(item_height, 1);
  const int image_width = image_list_.GetIconSize().cx;
  const int needed = (visible_rows >= count ? 0 : kScrollBarWidth) + widest_text_ +
                     (image_width ? image_width + kImageGap : 0) + kListMargins;
  if (geometry_.width < needed) Send(CB_SETDROPPEDWIDTH, LOWORD(needed));
}

void ComboBoxComponent::OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  if (!PreviewMessage(message, wparam, lparam, result)) {
    GuiComponent::OnWindowMessage(message, wparam, lparam, result);
  }
}

LRESULT CALLBACK ComboBoxComponent::InnerWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  AtBoundary([&] {
    ComboBoxComponent* component = ComponentOf(window);
    if (!component) return;
    const auto keep_alive = component->weak_from_this().lock();
    if (component->PreviewMessage(message, wparam, lparam, &result)) return;
    result = CallWindowProcW(component->previous_inner_proc_, window, message, wparam, lparam);
  });
  return result;
}

// The texts are answered here because the control itself has only pointers to its items to show for them.
bool ComboBoxComponent::PreviewMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  switch (message) {
    case WM_SIZE:
      UpdateHeight();
      return false;
    case WM_DRAWITEM:
      if (lparam) ClipToClosedChoice(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return false;
    case WM_GETTEXT:
      *result = CopyTruncated(GetSelectedText(), reinterpret_cast<wchar_t*>(lparam), wparam);
      return true;
    case WM_GETTEXTLENGTH:
      *result = GetSelectedText().size();
      return true;
  }
  return false;
}

std::wstring ComboBoxComponent::GetSelectedText() const {
  return wording_.GetItemText(GetName(), GetSelectedKey());
}

}  // namespace vasko
