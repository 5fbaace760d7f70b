// Holding the screen against the current preset.
#include "screen/presets/selection.h"

#include "common/util/make_shared.h"
#include "screen/presets/required.h"

namespace vasko::Shortcut {

Selection::Selection(std::wstring name, std::shared_ptr<StoredPresets> stored, std::shared_ptr<State> state)
    : state_(std::move(state)),
      stored_(std::move(stored)),
      name_(std::move(name)),
      default_entry_(Entry::MakeDefault(state_)),
      untitled_entry_(Entry::MakeUntitled()) {}

std::shared_ptr<Selection> Selection::Create(const std::wstring& name,
                                             const std::shared_ptr<StoredPresets>& stored,
                                             const std::shared_ptr<Context>& context) {
  Require(stored, "stored");
  Require(context, "context");
  auto selection =
      MakeShared(new (std::nothrow) Selection(name.empty() ? kDefaultName : name, stored, context->state));
  selection->Refresh();
  return selection;
}

Names Selection::GetNames() const {
  Names names = {kDefaultName};
  AppendNames(names, stored_->GetNames());
  if (name_ == kUntitledName) names.push_back(name_);
  return names;
}

std::shared_ptr<Item> Selection::FindItem(const std::wstring& name) const {
  if (name == kDefaultName) return default_entry_;
  if (name == kUntitledName) return untitled_entry_;
  return stored_->Find(name);
}

void Selection::Refresh() {
  if (!FindItem(name_)) name_ = kUntitledName;
  state_->SetExpected(name_ == kUntitledName ? state_->CaptureChanged() : FindItem(name_)->GetSettings());
  if (state_->IsModified()) name_ = kUntitledName;
}

}  // namespace vasko::Shortcut
