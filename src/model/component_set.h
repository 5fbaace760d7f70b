// The screen models that must see each other's changes.
#pragma once

#include <vector>

namespace vasko {

class ScreenModel;

// Does not own its members: a model leaves the set before it goes.
class ComponentSet {
 public:
  void Add(ScreenModel* model);
  void Remove(ScreenModel* model);

  // Tells every member but the sender that values changed. They do not pass it on.
  void Broadcast(const ScreenModel* sender, bool reload_strings);
  void InvalidateAll();

 private:
  bool Contains(const ScreenModel* model) const;

  std::vector<ScreenModel*> members_;
};

}  // namespace vasko
