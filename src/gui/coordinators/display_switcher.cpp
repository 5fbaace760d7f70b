// Shows one of several components, chosen by the value of a feature.
#include "gui/coordinators/display_switcher.h"

#include <utility>

#include "common/host/borrowed.h"
#include "common/util/guards.h"
#include "gui/coordinators/coordinator_support.h"
#include "model/screen_model.h"

namespace vasko {

std::shared_ptr<DisplaySwitcher> DisplaySwitcher::Create(const std::wstring& target,
                                                         const std::shared_ptr<ScreenModel>& model,
                                                         HWND page_window) {
  return PassingOnlyBadAlloc([&] { return MakeRegistered(new DisplaySwitcher(target, model, page_window)); });
}

void DisplaySwitcher::AddMember(const std::wstring& key, const std::shared_ptr<GuiComponent>& member) {
  members_.try_emplace(key, member);
}

void DisplaySwitcher::OnModelChanged() {
  if (!Model()) return;
  const SharedFeature record = Model()->GetFeature(GetName());
  if (!record || record->hidden) {
    current_value_.reset();
    ConcealAllBut(nullptr);
    return;
  }
  if (!UpdateValue(CopyText(record->current_value))) return;

  GuiComponent* selected = SelectedMember();
  ConcealAllBut(selected);
  if (selected) selected->Show();
  if (notify_after_switch_) Model()->OnModelChanged(false, false);
}

bool DisplaySwitcher::UpdateValue(std::wstring value) {
  if (value == current_value_) return false;
  current_value_ = std::move(value);
  return true;
}

GuiComponent* DisplaySwitcher::SelectedMember() const {
  auto found = members_.find(*current_value_);
  if (found == members_.end()) found = members_.find(kOtherwise);
  return found == members_.end() ? nullptr : found->second.get();
}

void DisplaySwitcher::ConcealAllBut(const GuiComponent* selected) {
  for (const auto& [key, member] : members_) {
    if (member && member.get() != selected) member->Conceal();
  }
}

}  // namespace vasko
