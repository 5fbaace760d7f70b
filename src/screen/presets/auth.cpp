// The permission for each kind of preset.
#include "screen/presets/auth.h"

#include <stdexcept>

#include "common/util/make_shared.h"

namespace vasko::Shortcut {
namespace {

constexpr Permission kFull = {
    .can_create = true, .can_read = true, .can_overwrite = true, .can_delete = true};
constexpr Permission kReadOnly = {
    .can_create = false, .can_read = true, .can_overwrite = false, .can_delete = false};
constexpr Permission kNoCreate = {
    .can_create = false, .can_read = true, .can_overwrite = true, .can_delete = true};

}  // namespace

std::shared_ptr<Auth> Auth::Create(bool restricted, bool users_may_register) {
  return MakeShared(new (std::nothrow) Auth(restricted, users_may_register));
}

// The result refers to one of the constants above. It stays valid, but a reference fetched earlier
// does not follow a later SetOverride.
const Permission& Auth::get(Kind kind) const {
  // The override lifts the restriction for shared and personal presets, while factory ones stay
  // read-only.
  const bool restricted = restricted_ && !override_;
  switch (kind) {
    case eFACTORY:
      return kReadOnly;
    case eSHARED:
      return restricted ? kReadOnly : kFull;
    case ePERSONAL:
      // A restricted user who may not register can still overwrite and delete personal presets
      // that exist.
      return restricted && !users_may_register_ ? kNoCreate : kFull;
    default:
      throw std::invalid_argument("Shortcut::Auth::get() require eFACTORY or eSHARED or ePERSONAL");
  }
}

}  // namespace vasko::Shortcut
