// Loading the stored presets, and the upkeep of their display orders.
#include "screen/presets/manager.h"

#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "screen/presets/required.h"

namespace vasko::Shortcut {
namespace {

// One user's order of the presets of all kinds.
constexpr wchar_t kUserOrderDocument[] = L"shortcut_settings_displayorder_peruser";

bool UsersMayReorder(ScreenModel& model) {
  return model.GetValue(L"shortcut_prohibitdisplayorderchanging") == L"off";
}

bool ShowsUserOrder(ScreenModel& model, const std::wstring& screen_name) {
  return screen_name == kDocumentPropertiesScreen && UsersMayReorder(model);
}

bool CompareStorageKind(const std::shared_ptr<Storage>& first, const std::shared_ptr<Storage>& second) {
  return first->GetKind() < second->GetKind();
}

}  // namespace

Manager::Manager(std::shared_ptr<Storage> storage, std::shared_ptr<Storage> factory,
                 std::shared_ptr<Storage> shared, std::shared_ptr<Storage> personal,
                 std::shared_ptr<Context> context)
    : storage_(std::move(storage)),
      factory_(std::move(factory)),
      shared_(std::move(shared)),
      personal_(std::move(personal)),
      context_(std::move(context)) {}

std::shared_ptr<Manager> Manager::Create(
    const std::shared_ptr<Storage>& storage, const std::shared_ptr<Storage>& factory,
    const std::shared_ptr<Storage>& shared, const std::shared_ptr<Storage>& personal,
    std::vector<std::shared_ptr<Storage>> in_storages, const std::shared_ptr<Context>& context,
    const std::shared_ptr<ScreenModel>& model, const std::wstring& screen_name) {
  Require(storage, "storage");
  Require(factory, "storage_factory");
  Require(shared, "storage_shared");
  Require(personal, "storage_personal");
  if (in_storages.empty()) throw std::invalid_argument("in_storages is empty");
  Require(context, "context");
  Require(model, "model");
  auto manager = MakeShared(new (std::nothrow) Manager(storage, factory, shared, personal, context));
  manager->Load(std::move(in_storages), *model, screen_name);
  return manager;
}

std::shared_ptr<Item> Manager::Find(const std::wstring& name) const {
  return Contains(names_, name) ? entries_.at(name) : nullptr;
}

void Manager::Load(std::vector<std::shared_ptr<Storage>> storages, ScreenModel& model,
                   const std::wstring& screen_name) {
  std::ranges::stable_sort(storages, CompareStorageKind);
  if (ShowsUserOrder(model, screen_name)) {
    const Names order = ReadUserOrder();
    LoadEntries(storages, order);
    for (const std::wstring& name : order) {
      if (entries_.contains(name) && !Contains(names_, name)) names_.push_back(name);
    }
    return;
  }

  Names order = storage_->ReadStringList(kSettingsDocument, kOrderPath);
  // This screen does not show the user's order, but the other one still does.
  const bool user_order_lives = screen_name == kDevicePropertiesScreen && UsersMayReorder(model);
  if (storage_->GetKind() == ePERSONAL && !user_order_lives) FoldUserOrder(order);
  names_ = LoadEntries(storages, order);
  SortByOrder(names_, order);
}

// Answers the names that were loaded, each once. Once there are shared settings, a preset shows only if the
// order has it.
Names Manager::LoadEntries(const std::vector<std::shared_ptr<Storage>>& storages, const Names& order) {
  const bool order_selects = shared_->Exists(kSettingsDocument);
  Names loaded;
  for (const auto& storage : storages) {
    for (const std::wstring& name : storage->ReadKindList()) {
      // A name listed again still has its document checked, but it stands for the item loaded first.
      if ((!order_selects || Contains(order, name)) && LoadEntry(name, storage) && !Contains(loaded, name))
        loaded.push_back(name);
    }
  }
  return loaded;
}

bool Manager::LoadEntry(const std::wstring& name, const std::shared_ptr<Storage>& storage) {
  if (auto entry = IgnoringErrors([&] { return StoredEntry::Create(name, storage, context_->state); })) {
    entries_.emplace(name, std::move(entry));
    return true;
  }
  // A preset that is merely out of reach may be back next time.
  if (StoredEntry::IsDamaged(name, *storage)) storage->Remove(name);
  return false;
}

// The order of the factory and shared presets.
Names Manager::ReadCommonOrder() {
  const Names order = shared_->ReadStringList(kSettingsDocument, kOrderPath);
  return order.empty() && !shared_->Exists(kSettingsDocument) ? factory_->ReadKindList() : order;
}

// The stored order follows the presets that came and went since it was written.
Names Manager::ReadUserOrder() {
  Names order = storage_->ReadStringList(kUserOrderDocument, kOrderPath);
  if (storage_->GetKind() != ePERSONAL) return order;

  Names current = ReadCommonOrder();
  AppendNames(current, personal_->ReadStringList(kSettingsDocument, kOrderPath));
  if (order.empty()) return current;

  const std::wstring seen_path = KindListPath(ePERSONAL);
  Names seen = storage_->ReadStringList(kUserOrderDocument, seen_path);
  const Names gone = SubtractNames(order, current);
  RemoveNames(order, gone);
  RemoveNames(seen, gone);
  for (const std::wstring& name : current) {
    if (Contains(order, name)) continue;
    order.push_back(name);
    seen.push_back(name);
  }
  storage_->SaveStringLists(kUserOrderDocument, {{kOrderPath, order}, {seen_path, seen}});
  return order;
}

// When users may no longer order all presets, their own ones keep the order that they had among them.
void Manager::FoldUserOrder(Names& order) {
  Names user_order = storage_->ReadStringList(kUserOrderDocument, kOrderPath);
  if (user_order.empty()) return;
  RemoveNames(user_order, shared_->ReadStringList(kSettingsDocument, kOrderPath));
  RemoveNames(user_order, factory_->ReadKindList());
  SortByOrder(order, user_order);
  if (storage_->SaveStringLists(kSettingsDocument, {{kOrderPath, order}}))
    storage_->Remove(kUserOrderDocument);
}

std::shared_ptr<StoredPresets> StoredPresets::Create(const std::shared_ptr<Storage>& factory,
                                                     const std::shared_ptr<Storage>& shared,
                                                     const std::shared_ptr<Storage>& personal,
                                                     const std::shared_ptr<Context>& context,
                                                     const std::shared_ptr<ScreenModel>& model,
                                                     const std::wstring& screen_name) {
  Require(factory, "factory");
  Require(shared, "shared");
  Require(personal, "personal");
  Require(context, "context");
  Require(model, "model");
  const auto make_manager = [&](const auto& storage, std::vector<std::shared_ptr<Storage>> in_storages) {
    return Manager::Create(storage, factory, shared, personal, std::move(in_storages), context, model,
                           screen_name);
  };

  auto stored = MakeShared(new (std::nothrow) StoredPresets);
  stored->shared_manager_ = make_manager(shared, {factory, shared});
  stored->personal_manager_ = ShowsUserOrder(*model, screen_name)
                                  ? make_manager(personal, {factory, shared, personal})
                                  : make_manager(personal, {personal});
  return stored;
}

Names StoredPresets::GetNames(unsigned managers) const {
  Names names;
  if (managers & kSharedManager) AppendNames(names, shared_manager_->GetNames());
  if (managers & kPersonalManager) AppendNames(names, personal_manager_->GetNames());
  return names;
}

std::shared_ptr<Item> StoredPresets::Find(const std::wstring& name, unsigned managers) const {
  auto item = managers & kSharedManager ? shared_manager_->Find(name) : nullptr;
  if (!item && (managers & kPersonalManager)) item = personal_manager_->Find(name);
  return item;
}

}  // namespace vasko::Shortcut
