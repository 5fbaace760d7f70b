// What all the presets of one dialog share.
#pragma once

#include <memory>

#include "screen/presets/auth.h"
#include "screen/presets/name_catalog.h"
#include "screen/presets/state.h"

namespace vasko::Shortcut {

struct Context {
  // Throws as State::Create does, and may rename personal presets: see NameCatalog::Create.
  static std::shared_ptr<Context> Create(const std::shared_ptr<Auth>& auth,
                                         const std::shared_ptr<ScreenModel>& model,
                                         const std::shared_ptr<Storage>& factory,
                                         const std::shared_ptr<Storage>& shared,
                                         const std::shared_ptr<Storage>& personal, bool export_all);

  const std::shared_ptr<Auth> auth;
  const std::shared_ptr<State> state;
  const std::shared_ptr<NameCatalog> catalog;
};

}  // namespace vasko::Shortcut
