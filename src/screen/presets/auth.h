// The kinds of presets, and what the user may do with each.
#pragma once

#include <cstdint>
#include <memory>

namespace vasko::Shortcut {

// The first three are also the kinds of storages; the other two presets are never stored.
enum Kind : std::uint32_t { eFACTORY, eSHARED, ePERSONAL, eDEFAULT, eUNTITLED };

struct Permission {
  bool can_create;
  bool can_read;
  bool can_overwrite;
  bool can_delete;
};

class Auth {
 public:
  // A restricted user is one who cannot administer the printer.
  static std::shared_ptr<Auth> Create(bool restricted, bool users_may_register);

  // Throws std::invalid_argument for a kind that has no storage.
  const Permission& get(Kind kind) const;

  // While it is on, the user counts as an administrator.
  void SetOverride(bool on) { override_ = on; }

 private:
  Auth(bool restricted, bool users_may_register)
      : restricted_(restricted), users_may_register_(users_may_register) {}

  const bool restricted_;
  const bool users_may_register_;
  bool override_ = false;
};

}  // namespace vasko::Shortcut
