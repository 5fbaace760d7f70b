// The drop-down list from which the user picks one option.
#pragma once

#include <memory>
#include <string>

#include "gui/components/combo_box_parts.h"
#include "gui/components/gui_component.h"

namespace vasko {

// Its window is a "ComboBoxEx32", inside which a plain combo box does the work and takes the focus. An option
// has a name, which is never shown, a text and perhaps an image.
class ComboBoxComponent : public GuiComponent {
 public:
  // The options show no images when the site has no local storage.
  static std::shared_ptr<ComboBoxComponent> Create(const std::wstring& name,
                                                   const ComponentGeometry& geometry,
                                                   const ComponentSite& site,
                                                   const std::weak_ptr<Coordinator>& coordinator);
  ~ComboBoxComponent() override;

  void RefreshText() override;
  bool TakeFocus() override;
  std::wstring GetClassName() const override { return L"ComboBoxComponent"; }
  std::wstring GetNameOfWindow(HWND window) const override;

  void ClearItems();
  void AddItem(const std::wstring& name, const std::wstring& text);
  void AddWordingItem(const std::wstring& name);
  // Selects the first option when none has the name. The coordinator is not told.
  void SelectItem(const std::wstring& name);
  // Empty without a selection.
  std::wstring GetSelectedKey() const;
  // As the user would: it takes the focus and tells the coordinator. The last option is followed by the
  // first.
  void SelectNextItem();

 private:
  ComboBoxComponent(const std::wstring& name, const ComponentGeometry& geometry, const ComponentSite& site,
                    std::weak_ptr<Coordinator> coordinator);

  HWND CreateControl() override;
  void OnCommand(WORD notification_code) override;
  void OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;

  static LRESULT CALLBACK InnerWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  // What both windows do before their own procedure. True when that is not to be asked.
  bool PreviewMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
  std::wstring GetSelectedText() const;

  void AdoptInnerWindow();
  // The control chooses its own height.
  void UpdateHeight();
  void SizeDropDown();
  int Send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const;

  ComboBoxItemTable item_table_;
  ComboBoxWording wording_;
  ComboBoxImageList image_list_;
  // In pixels, among the options now listed.
  int widest_text_ = 0;
  HWND inner_window_ = nullptr;
  WNDPROC previous_inner_proc_ = nullptr;
};

}  // namespace vasko
