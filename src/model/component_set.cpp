// Carries a change from one screen model to the others.
#include "model/component_set.h"

#include <algorithm>

#include "model/screen_model.h"

namespace vasko {

void ComponentSet::Add(ScreenModel* model) {
  if (model && !Contains(model)) members_.push_back(model);
}

void ComponentSet::Remove(ScreenModel* model) { std::erase(members_, model); }

void ComponentSet::Broadcast(const ScreenModel* sender, bool reload_strings) {
  // A notification can open or close a sub-screen, whose model then joins or leaves.
  const std::vector<ScreenModel*> members = members_;
  for (ScreenModel* member : members) {
    if (member != sender && Contains(member)) member->OnModelChanged(false, reload_strings);
  }
}

void ComponentSet::InvalidateAll() {
  for (ScreenModel* member : members_) member->Invalidate();
}

bool ComponentSet::Contains(const ScreenModel* model) const {
  return std::ranges::find(members_, model) != members_.end();
}

}  // namespace vasko
