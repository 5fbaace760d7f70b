// Fills a list with items from the layout or from stored data.
#include "gui/coordinators/pick_one_config_coordinator.h"

#include <algorithm>
#include <utility>

#include "common/util/guards.h"
#include "common/util/numbers.h"
#include "common/util/text.h"
#include "gui/components/gui_component.h"
#include "gui/screen_if.h"
#include "model/screen_model.h"

namespace vasko {

std::shared_ptr<PickOneConfigCoordinator> PickOneConfigCoordinator::CreateWithItems(
    const std::wstring& name, const std::shared_ptr<ScreenModel>& model, HWND page_window,
    const std::shared_ptr<LocalStorage>& storage, const std::vector<std::wstring>& items,
    const std::wstring& value_location, bool refer_wordings) {
  return PassingOnlyBadAlloc([&] {
    auto coordinator = MakeRegistered(
        new PickOneConfigCoordinator(name, model, page_window, storage, value_location, refer_wordings));
    coordinator->items_ = items;
    return coordinator;
  });
}

std::shared_ptr<PickOneConfigCoordinator> PickOneConfigCoordinator::CreateWithItemsUri(
    const std::wstring& name, const std::shared_ptr<ScreenModel>& model, HWND page_window,
    const std::shared_ptr<LocalStorage>& storage, const std::wstring& items_location,
    const std::wstring& value_location, bool refer_wordings) {
  auto coordinator = CreateWithItems(name, model, page_window, storage, {}, value_location, refer_wordings);
  if (coordinator) coordinator->items_location_ = items_location;
  return coordinator;
}

PickOneConfigCoordinator::PickOneConfigCoordinator(const std::wstring& name,
                                                   const std::shared_ptr<ScreenModel>& model,
                                                   HWND page_window,
                                                   const std::shared_ptr<LocalStorage>& storage,
                                                   const std::wstring& value_location, bool refer_wordings)
    : Coordinator(name, model, page_window),
      storage_(storage),
      value_location_(value_location),
      refer_wordings_(refer_wordings) {}

void PickOneConfigCoordinator::Initialize() {
  // Whether a preset may be shared depends on the user's rights, which are not decided here.
  if (whole_gui_ && whole_gui_->GetName() != L"shortcut_share") whole_gui_->SetEnabled();
  if (!view_) return;
  if (items_.empty()) items_ = storage_.GetStringArray(items_location_);
  FillView();

  current_value_ = storage_.GetString(value_location_);
  if (value_location_.empty()) return;
  SelectCurrentValue();
  storage_.SetString(value_location_, current_value_);
}

void PickOneConfigCoordinator::FillView() {
  view_->ClearItems();
  if (!refer_wordings_) return AddNumberedItems();
  for (const std::wstring& item : items_) view_->AddWordingItem(item, false);
}

// A run of one-line items becomes one block; an item of several lines becomes one entry for each.
void PickOneConfigCoordinator::AddNumberedItems() {
  int number = 0;
  std::wstring block;
  const auto add_block = [&] {
    if (!block.empty()) view_->AddItem(ScaledIntToText(number, 0), std::exchange(block, {}), false);
  };
  for (const std::wstring& item : items_) {
    if (item.find(L'\n') == std::wstring::npos) {
      block += item + L"\r\n";
      ++number;
      continue;
    }
    add_block();
    for (const std::wstring& line : SplitString(item, L"\n", true)) {
      view_->AddItem(ScaledIntToText(number++, 0), line, false);
    }
  }
  add_block();
}

void PickOneConfigCoordinator::SelectCurrentValue() {
  if (refer_wordings_) return view_->SelectItem(current_value_);
  const auto found = std::ranges::find(items_, current_value_);
  view_->SelectItem(ScaledIntToText(found == items_.end() ? 0 : found - items_.begin(), 0));
}

void PickOneConfigCoordinator::OnGuiChanged() {
  if (!view_) return;
  std::wstring chosen = view_->GetSelectedKey();
  if (!refer_wordings_) {
    const auto position = static_cast<std::size_t>(TextToScaledInt(chosen, 0));
    if (position >= items_.size()) return;
    chosen = items_[position];
  }
  if (chosen == current_value_) return;

  current_value_ = std::move(chosen);
  if (value_location_.empty()) return;
  storage_.SetString(value_location_, current_value_);
  if (Model()) Model()->OnModelChanged(false, false);
  NotifyPropertySheetChanged(PageWindow());
}

void PickOneConfigCoordinator::OnModelChanged() {
  if (value_location_.empty() || !view_) return;
  std::wstring value = storage_.GetString(value_location_);
  if (value == current_value_) return;
  current_value_ = std::move(value);
  view_->SelectItem(current_value_);
}

void PickOneConfigCoordinator::RestoreDefault() {
  if (items_.empty() || items_.front() == current_value_) return;
  current_value_ = items_.front();
  if (!value_location_.empty()) storage_.SetString(value_location_, current_value_);
  if (view_) view_->SelectItem(current_value_);
}

}  // namespace vasko
