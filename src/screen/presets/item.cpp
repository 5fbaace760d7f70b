// The two built-in presets, and reading a stored one.
#include "screen/presets/item.h"

#include <new>

#include "common/util/make_shared.h"
#include "screen/presets/required.h"

namespace vasko::Shortcut {
namespace {

// A document is a preset when it has at least one of these.
Names TextKeysOf(const std::wstring& name, Storage& storage) {
  return SubtractNames(storage.GetMemberNames(name, L"."), {L"settings"});
}

}  // namespace

std::shared_ptr<Entry> Entry::MakeDefault(const std::shared_ptr<State>& state) {
  Require(state, "state");
  return MakeShared(new (std::nothrow) Entry(kDefaultName, eDEFAULT, state));
}

std::shared_ptr<Entry> Entry::MakeUntitled() {
  return MakeShared(new (std::nothrow) Entry(kUntitledName, eUNTITLED, nullptr));
}

std::wstring Entry::GetText(const std::wstring& key) const {
  if (key == L"name_id") return GetName() + L"_name";
  if (key == L"comment_id") return GetName() + L"_comment";
  return {};
}

FeatureValues Entry::GetSettings() const { return state_ ? state_->GetBaseline() : FeatureValues(); }

Names Entry::Apply() {
  if (state_) state_->RestoreDefaults();
  return {};
}

std::shared_ptr<StoredEntry> StoredEntry::Create(const std::wstring& name,
                                                 const std::shared_ptr<Storage>& storage,
                                                 const std::shared_ptr<State>& state) {
  Require(storage, "storage");
  Require(state, "state");
  auto entry = MakeShared(new (std::nothrow) StoredEntry(name, storage, state));
  if (!entry->Load()) throw std::bad_alloc();
  return entry;
}

bool StoredEntry::IsDamaged(const std::wstring& name, Storage& storage) {
  return storage.WasRead(name) && TextKeysOf(name, storage).empty();
}

// Member names go in as arguments: a dot in one must not count as a step of the path.
bool StoredEntry::Load() {
  const std::wstring& name = GetName();
  for (const std::wstring& key : TextKeysOf(name, *storage_))
    texts_[key] = storage_->GetString(name, L".%", {key});
  for (const std::wstring& feature : storage_->GetMemberNames(name, L".settings")) {
    settings_[feature] = storage_->GetString(name, L".settings.%", {feature});
  }
  return !texts_.empty();
}

std::wstring StoredEntry::GetText(const std::wstring& key) const {
  const auto text = texts_.find(key);
  return text != texts_.end() && storage_->Permission().can_read ? text->second : std::wstring();
}

}  // namespace vasko::Shortcut
