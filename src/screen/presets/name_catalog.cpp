// Collecting the names in use, and moving personal presets out of the way of the others.
#include "screen/presets/name_catalog.h"

#include "common/util/make_shared.h"
#include "screen/presets/item.h"
#include "screen/presets/required.h"

namespace vasko::Shortcut {
namespace {

void ReplaceFirst(Names& list, const std::wstring& name, const std::wstring& replacement) {
  if (const auto found = std::ranges::find(list, name); found != list.end()) *found = replacement;
}

}  // namespace

std::shared_ptr<NameCatalog> NameCatalog::Create(const std::shared_ptr<Storage>& factory,
                                                 const std::shared_ptr<Storage>& shared,
                                                 const std::shared_ptr<Storage>& personal) {
  Require(factory, "factory");
  Require(shared, "shared");
  Require(personal, "personal");
  auto catalog = MakeShared(new (std::nothrow) NameCatalog);
  catalog->Claim({kDefaultName, kUntitledName});
  catalog->Claim(factory->ReadKindList());
  catalog->Claim(shared->ReadKindList());
  catalog->Rename(*personal, catalog->Claim(personal->ReadKindList()));
  return catalog;
}

// A name that one list holds twice stands for one document, which clashes with nothing on that account.
Names NameCatalog::Claim(const Names& names) {
  const Names taken = names_;
  Names clashing;
  for (const std::wstring& name : names) {
    Names& into = Contains(taken, name) ? clashing : names_;
    if (!Contains(into, name)) into.push_back(name);
  }
  return clashing;
}

// The copies are written, then the lists, and only then do the old documents go: wherever this stops, the
// stored lists name presets that are there.
void NameCatalog::Rename(Storage& personal, const Names& clashing) {
  Names order = personal.ReadStringList(kSettingsDocument, kOrderPath);
  Names listed = personal.ReadKindList();
  Names old_names;
  Names new_names;
  for (const std::wstring& old_name : clashing) {
    if (!personal.WasRead(old_name)) continue;
    const std::wstring new_name = MakeUniqueName();
    if (!personal.Copy(old_name, new_name) || !personal.Save(new_name)) continue;
    ReplaceFirst(order, old_name, new_name);
    ReplaceFirst(listed, old_name, new_name);
    old_names.push_back(old_name);
    new_names.push_back(new_name);
  }
  if (new_names.empty()) return;

  const bool saved =
      personal.SaveStringLists(kSettingsDocument, {{kOrderPath, order}, {KindListPath(ePERSONAL), listed}});
  for (const std::wstring& unlisted : saved ? old_names : new_names) personal.Remove(unlisted);
}

std::wstring NameCatalog::MakeUniqueName() {
  std::wstring name = random_.RandomText();
  while (name.empty() || Contains(names_, name)) name += random_.RandomText().substr(0, 1);
  return names_.emplace_back(std::move(name));
}

}  // namespace vasko::Shortcut
