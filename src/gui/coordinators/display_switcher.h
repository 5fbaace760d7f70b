// Shows one of several components, chosen by the value of a feature.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "gui/components/gui_component.h"
#include "model/coordinator.h"

namespace vasko {

class DisplaySwitcher : public Coordinator {
 public:
  // The key of the member for every value that has none of its own.
  static constexpr wchar_t kOtherwise[] = L"@otherwise";

  static std::shared_ptr<DisplaySwitcher> Create(const std::wstring& target,
                                                 const std::shared_ptr<ScreenModel>& model, HWND page_window);

  std::wstring GetClassName() const override { return L"DisplaySwitcher"; }
  void OnModelChanged() override;

  // The first member of a key counts. An empty one shows nothing for that value.
  void AddMember(const std::wstring& key, const std::shared_ptr<GuiComponent>& member);
  // Has the model notify its observers once more after each switch.
  void SetNotifyAfterSwitch() { notify_after_switch_ = true; }

 private:
  using Coordinator::Coordinator;

  // True when the value is a new one.
  bool UpdateValue(std::wstring value);
  GuiComponent* SelectedMember() const;
  void ConcealAllBut(const GuiComponent* selected);

  std::map<std::wstring, std::shared_ptr<GuiComponent>> members_;
  // Nothing at the start and while the target is hidden, so that whatever value comes next causes a switch.
  std::optional<std::wstring> current_value_;
  bool notify_after_switch_ = false;
};

}  // namespace vasko
