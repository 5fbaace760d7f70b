// Building what all the presets of one dialog share.
#include "screen/presets/context.h"

#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "screen/presets/required.h"

namespace vasko::Shortcut {

std::shared_ptr<Context> Context::Create(const std::shared_ptr<Auth>& auth,
                                         const std::shared_ptr<ScreenModel>& model,
                                         const std::shared_ptr<Storage>& factory,
                                         const std::shared_ptr<Storage>& shared,
                                         const std::shared_ptr<Storage>& personal, bool export_all) {
  Require(auth, "_auth");
  Require(model, "model");
  Require(factory, "factory");
  Require(shared, "shared");
  Require(personal, "personal");
  const auto state = State::Create(model, factory, export_all);

  // Renaming creates a preset, which this user may otherwise not do.
  auth->SetOverride(true);
  const ScopeExit end_override([&] { auth->SetOverride(false); });
  const auto catalog = NameCatalog::Create(factory, shared, personal);
  return MakeShared(new (std::nothrow) Context{auth, state, catalog});
}

}  // namespace vasko::Shortcut
