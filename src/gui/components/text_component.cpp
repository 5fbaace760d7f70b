// Read-only text of several lines.
#include "gui/components/text_component.h"

#include <richedit.h>

#include <algorithm>

#include "common/util/guards.h"
#include "common/util/make_shared.h"

namespace vasko {

std::shared_ptr<TextComponent> TextComponent::Create(const std::wstring& name,
                                                     const ComponentGeometry& geometry,
                                                     const ComponentSite& site, const KeyCommands& keys,
                                                     const std::wstring& text,
                                                     const std::weak_ptr<Coordinator>& coordinator) {
  return PassingOnlyBadAlloc(
      [&] { return MakeShared(new TextComponent(name, geometry, site, keys, text, coordinator)); });
}

TextComponent::TextComponent(const std::wstring& name, const ComponentGeometry& geometry,
                             const ComponentSite& site, const KeyCommands& keys, const std::wstring& text,
                             const std::weak_ptr<Coordinator>& coordinator)
    : GuiComponent(name, geometry, site, coordinator), has_enter_command_(keys.enter != nullptr) {
  text_ = text;
  GuiComponent::AddMessageHandler(IsEnterKeyDown, keys.enter);
  GuiComponent::AddMessageHandler(IsEscapeKeyDown, keys.escape);
}

void TextComponent::RefreshText() {
  Show();
  SubclassIfHandlersWait();
}

void TextComponent::OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  // All that the control would do with Enter is to press the default button, on top of the command.
  if (has_enter_command_ && IsEnterKeyDown(message, wparam, lparam))
    return RunHandlers(message, wparam, lparam);
  GuiComponent::OnWindowMessage(message, wparam, lparam, result);
}

HWND TextComponent::CreateControl() { return CreateTextWindow(L"Edit", 0); }

HWND TextComponent::CreateTextWindow(const wchar_t* window_class, DWORD style) const {
  ComponentGeometry borderless = geometry_;
  borderless.style &= ~WS_BORDER;
  return CreateChildWindow(window_class, L"", style | WS_GROUP | WS_TABSTOP | ES_READONLY | ES_MULTILINE,
                           geometry_.style & WS_BORDER ? WS_EX_CLIENTEDGE : 0, borderless);
}

std::shared_ptr<RichTextComponent> RichTextComponent::Create(
    const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
    const KeyCommands& keys, const std::wstring& text, const std::weak_ptr<Coordinator>& coordinator) {
  return PassingOnlyBadAlloc(
      [&] { return MakeShared(new RichTextComponent(name, geometry, site, keys, text, coordinator)); });
}

HWND RichTextComponent::CreateControl() { return CreateTextWindow(L"RICHEDIT50W", ES_SAVESEL); }

void RichTextComponent::SetText(const std::wstring& text) {
  AdoptDialogFont();
  TextComponent::SetText(text);
}

void RichTextComponent::AdoptDialogFont() {
  constexpr int kPointsPerInch = 72;
  constexpr int kTwipsPerPoint = 20;

  const auto font = reinterpret_cast<HFONT>(SendMessageW(parent_window_, WM_GETFONT, 0, 0));
  LOGFONTW face{};
  if (!GetHwnd() || !font || !GetObjectW(font, sizeof face, &face)) return;

  CHARFORMATW format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_CHARSET |
                  CFM_FACE | CFM_COLOR | CFM_SIZE;
  format.dwEffects = CFE_AUTOCOLOR;
  const int pixels_per_inch = GetDeviceCaps(WindowDc(GetHwnd()).Get(), LOGPIXELSY);
  // A dialog font is asked for by its character height, which counts as negative.
  format.yHeight = -kTwipsPerPoint * MulDiv(face.lfHeight, kPointsPerInch, pixels_per_inch);
  format.bCharSet = face.lfCharSet;
  format.bPitchAndFamily = face.lfPitchAndFamily;
  std::ranges::copy(face.lfFaceName, format.szFaceName);
  // The text that is about to replace the present one may start from the default format.
  for (const WPARAM scope : {SCF_DEFAULT, SCF_ALL}) {
    SendMessageW(GetHwnd(), EM_SETCHARFORMAT, scope, reinterpret_cast<LPARAM>(&format));
  }
}

void RichTextComponent::EnterHighContrast() {
  TextComponent::EnterHighContrast();
  AdoptSystemColours();
}

void RichTextComponent::LeaveHighContrast() {
  TextComponent::LeaveHighContrast();
  AdoptSystemColours();
}

void RichTextComponent::AdoptSystemColours() {
  if (GetHwnd()) SendMessageW(GetHwnd(), WM_SYSCOLORCHANGE, 0, 0);
}

}  // namespace vasko
