// Every preset name that is in use.
#pragma once

#include <memory>
#include <string>

#include "common/util/random_text.h"
#include "screen/presets/storage.h"

namespace vasko::Shortcut {

class NameCatalog {
 public:
  // Gives a new name to each personal preset whose name is reserved or taken. One that cannot be read or
  // written now keeps its name until the next time.
  static std::shared_ptr<NameCatalog> Create(const std::shared_ptr<Storage>& factory,
                                             const std::shared_ptr<Storage>& shared,
                                             const std::shared_ptr<Storage>& personal);

  // Never empty, and in use from now on.
  std::wstring MakeUniqueName();

 private:
  NameCatalog() = default;

  // Answers those that were in use already.
  Names Claim(const Names& names);
  void Rename(Storage& personal, const Names& clashing);

  Names names_;
  RandomTextGenerator random_;
};

}  // namespace vasko::Shortcut
