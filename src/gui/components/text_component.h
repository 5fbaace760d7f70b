// Read-only text of several lines, which the program fills: in a plain edit window or in a rich-edit one.
#pragma once

#include <memory>
#include <string>

#include "gui/components/gui_component.h"

namespace vasko {

// What Enter and Escape run. Either may be empty.
struct KeyCommands {
  std::shared_ptr<Command> enter = nullptr;
  std::shared_ptr<Command> escape = nullptr;
};

// Shows what SetText was given, and never a wording. WS_BORDER in the geometry's style becomes a client edge.
class TextComponent : public GuiComponent {
 public:
  static std::shared_ptr<TextComponent> Create(const std::wstring& name, const ComponentGeometry& geometry,
                                               const ComponentSite& site, const KeyCommands& keys,
                                               const std::wstring& text = {},
                                               const std::weak_ptr<Coordinator>& coordinator = {});

  void RefreshText() override;
  std::wstring GetClassName() const override { return L"TextComponent"; }

 protected:
  TextComponent(const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
                const KeyCommands& keys, const std::wstring& text,
                const std::weak_ptr<Coordinator>& coordinator);

  HWND CreateTextWindow(const wchar_t* window_class, DWORD style) const;

 private:
  HWND CreateControl() override;
  void OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;

  const bool has_enter_command_;
};

// Needs MSFTEDIT.dll to be loaded when it is first shown.
class RichTextComponent : public TextComponent {
 public:
  static std::shared_ptr<RichTextComponent> Create(const std::wstring& name,
                                                   const ComponentGeometry& geometry,
                                                   const ComponentSite& site, const KeyCommands& keys,
                                                   const std::wstring& text = {},
                                                   const std::weak_ptr<Coordinator>& coordinator = {});

  void SetText(const std::wstring& text) override;
  void EnterHighContrast() override;
  void LeaveHighContrast() override;
  std::wstring GetClassName() const override { return L"RichTextComponent"; }

 private:
  using TextComponent::TextComponent;

  HWND CreateControl() override;
  void AdoptDialogFont();
  void AdoptSystemColours();
};

}  // namespace vasko
