// Hands out the control ids of one screen's components.
#include "gui/control_id_pool.h"

namespace vasko {

ControlIdPool::ControlIdPool(WORD first, WORD last, WORD fallback)
    : first_(first), last_(last), fallback_(fallback), next_(first) {}

WORD ControlIdPool::Take() {
  if (given_back_.empty()) return next_ <= last_ ? static_cast<WORD>(next_++) : fallback_;
  const WORD id = given_back_.back();
  given_back_.pop_back();
  return id;
}

void ControlIdPool::GiveBack(WORD id) {
  if (first_ <= id && id <= last_ && id != fallback_) given_back_.push_back(id);
}

}  // namespace vasko
