// Ties a pick-one feature to a list.
#include "gui/coordinators/pick_one_coordinator.h"

#include <utility>

#include "common/host/borrowed.h"
#include "common/util/guards.h"
#include "gui/screen_if.h"
#include "model/screen_model.h"

namespace vasko {

std::shared_ptr<PickOneCoordinator> PickOneCoordinator::Create(const std::wstring& name,
                                                               const std::shared_ptr<ScreenModel>& model,
                                                               HWND page_window) {
  return PassingOnlyBadAlloc([&] {
    auto coordinator = MakeShared(new PickOneCoordinator(name, model, page_window));
    coordinator->RegisterFeature(false);
    return coordinator;
  });
}

void PickOneCoordinator::InitGui() {
  const SharedFeature record = IsAttached() ? Model()->GetFeature(GetName()) : nullptr;
  if (!record) return;
  // The view is still empty, as if every option were excluded.
  for (const OptionNode& option : HostList(record->Options()))
    items_.push_back({CopyText(option.name), true});
}

void PickOneCoordinator::ShowValue(const FeatureRecord& record) {
  const bool restricted = record.disabled || record.locked;
  // The options of a disabled list have other images.
  const bool look_changed = std::exchange(last_restricted_, restricted) != restricted;
  if (!view_ || !record.IsType(L"pickone")) return;

  std::vector<PickOneItem> fresh;
  for (const OptionNode& option : HostList(record.Options())) {
    fresh.push_back({CopyText(option.name), option.disabled || option.locked});
  }
  if (look_changed || fresh != items_) {
    items_ = std::move(fresh);
    view_->ClearItems();
    for (const PickOneItem& item : items_) view_->AddWordingItem(item.name, item.excluded);
  }
  view_->SelectItem(CopyText(record.current_value));
}

ValueCoordinator::ReadResult PickOneCoordinator::ReadGuiValue() {
  if (!view_) return ReadResult::Accepted;
  const std::wstring key = view_->GetSelectedKey();
  if (key == CurrentValue()) return ReadResult::Unchanged;

  ScreenIF::LockRedrawOf(PageWindow(), true);
  const ScopeExit unlock([this] { ScreenIF::LockRedrawOf(PageWindow(), false); });
  return Model()->SetFeatureValue(GetName(), key, true) ? ReadResult::Accepted : ReadResult::Refused;
}

void PickOneCoordinator::RestoreGuiValue() {
  if (view_) view_->SelectItem(CurrentValue());
}

}  // namespace vasko
