// What the coordinators' creators and setters have in common.
#pragma once

#include <memory>
#include <stdexcept>

#include "common/util/make_shared.h"

namespace vasko {

class GuiComponent;

// For creators: PassingOnlyBadAlloc([&] { return MakeRegistered(new SomeCoordinator(...)); }).
template <class T>
std::shared_ptr<T> MakeRegistered(T* coordinator) {
  auto shared = MakeShared(coordinator);
  shared->Register();
  return shared;
}

// A coordinator keeps the first view or component that it is given.
template <class T>
void KeepFirst(std::shared_ptr<T>& kept, const std::shared_ptr<T>& offered) {
  if (!kept) kept = offered;
}

// The same for the component that stands for a whole element, which must be there.
inline void KeepFirstWholeGui(std::shared_ptr<GuiComponent>& kept,
                              const std::shared_ptr<GuiComponent>& offered) {
  if (!offered) throw std::invalid_argument("whole_gui is NULL.");
  KeepFirst(kept, offered);
}

}  // namespace vasko
