// Feature values between a screen, the host and the other screens.
#include "model/screen_model.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

#include "common/host/borrowed.h"
#include "common/host/capabilities.h"
#include "common/util/guards.h"
#include "common/util/json_text.h"
#include "common/util/make_shared.h"

namespace vasko {
namespace {

NullableString CurrentValueOf(const FeatureRecord& record) {
  if (!record.current_value) return std::nullopt;
  return CopyText(record.current_value);
}

bool Holds(const std::vector<std::wstring>& names, const std::wstring& name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

std::shared_ptr<ScreenModel> ScreenModel::Create(PrintDatabasesIF* databases,
                                                 std::shared_ptr<DriverInfo> driver_info,
                                                 std::shared_ptr<StringFeatureValues> string_values,
                                                 std::shared_ptr<ComponentSet> set) {
  auto model =
      MakeShared(new (std::nothrow) ScreenModel(databases, std::move(driver_info), std::move(string_values)));
  model->SetComponentSet(std::move(set));
  return model;
}

ScreenModel::ScreenModel(PrintDatabasesIF* databases, std::shared_ptr<DriverInfo> driver_info,
                         std::shared_ptr<StringFeatureValues> string_values)
    : databases_(databases),
      driver_info_(std::move(driver_info)),
      string_values_(string_values ? std::move(string_values)
                                   : std::make_shared<StringFeatureValues>(databases)) {}

ScreenModel::~ScreenModel() {
  if (main_set_) main_set_->Remove(this);
  for (const auto& set : further_sets_) set->Remove(this);
}

SharedFeature ScreenModel::GetFeature(const std::wstring& name) {
  if (SharedFeature cached = CachedFeature(name)) return cached;
  if (SharedFeature kept = StringFeature(name)) return kept;

  BorrowedFeature record = BorrowFeature(Caps(), name);
  if (!record) return nullptr;
  return records_[name] = std::move(record);
}

NullableString ScreenModel::GetValue(const std::wstring& name) {
  if (const SharedFeature cached = CachedFeature(name)) return CurrentValueOf(*cached);
  if (const SharedFeature kept = StringFeature(name)) {
    if (std::wstring value = CopyText(kept->current_value); !value.empty()) return value;
  }
  return ReadCapsValue(Caps(), name);
}

NullableString ScreenModel::GetDatabaseValue(const std::wstring& name) {
  const SharedFeature cached = CachedFeature(name);
  return cached ? CurrentValueOf(*cached) : ReadCapsValue(Caps(), name);
}

SharedFeature ScreenModel::CachedFeature(const std::wstring& name) {
  if (std::exchange(invalid_, false)) records_.clear();
  const auto found = records_.find(name);
  return found != records_.end() ? found->second : nullptr;
}

SharedFeature ScreenModel::StringFeature(const std::wstring& name) {
  return string_values_->Contains(name) ? string_values_->GetFeature(name) : nullptr;
}

std::wstring ScreenModel::GetModelName() const {
  CapsDB* caps = Caps();
  return CopyText(caps ? caps->GetModelName() : nullptr);
}

bool ScreenModel::UpdateModelName() {
  std::wstring name = GetModelName();
  if (name == model_name_) return false;
  feature_names_.clear();
  option_names_.clear();
  return !std::exchange(model_name_, std::move(name)).empty();
}

bool ScreenModel::Knows(const std::wstring& name) {
  return Holds(OptionNames(), name) || Holds(FeatureNames(), name);
}

const std::vector<std::wstring>& ScreenModel::FeatureNames() {
  return CachedNames(feature_names_, &CapsDB::GetFeatureNames);
}

const std::vector<std::wstring>& ScreenModel::OptionNames() {
  return CachedNames(option_names_, &CapsDB::GetOptionNames);
}

const std::vector<std::wstring>& ScreenModel::CachedNames(std::vector<std::wstring>& cache,
                                                          const NameListNode* (CapsDB::*list)()) {
  UpdateModelName();
  if (!cache.empty()) return cache;
  if (CapsDB* caps = Caps()) cache = CopyNames((caps->*list)());
  return cache;
}

PaperPair ScreenModel::GetPaperSize(const std::wstring& paper, std::uint32_t unit) {
  PaperDB* papers = databases_ ? databases_->GetPaperDB() : nullptr;
  if (!papers) return {};

  const wchar_t* selector_name = papers->GetSelector();
  const SharedFeature selector = selector_name ? GetFeature(CopyText(selector_name)) : nullptr;
  PaperPair size{};
  if (!papers->GetPaperSize(&size, selector ? selector->current_value : nullptr, paper.c_str(), unit, -1,
                            -1)) {
    return {};
  }
  if (IsSynchroCutName(paper.c_str()) && !GetSynchroCutMaxSize(&size, Caps(), unit != 0)) return {};
  return size;
}

bool ScreenModel::SetFeatureValue(const std::wstring& name, const std::wstring& value, bool broadcast) {
  return KeepString(name, value) ? AnnounceWrite(true, broadcast) : SetOptionValue(name, value, broadcast);
}

bool ScreenModel::SetOptionValue(const std::wstring& name, const std::wstring& value, bool broadcast) {
  CapsDB* caps = Caps();
  return AnnounceWrite(caps && caps->SetValue(name.c_str(), value.c_str(), 0), broadcast);
}

bool ScreenModel::KeepString(const std::wstring& name, const std::wstring& value) {
  return string_values_->Contains(name) && string_values_->SetValue(name, value);
}

bool ScreenModel::AnnounceWrite(bool accepted, bool broadcast) {
  const auto alive = shared_from_this();
  if (accepted) InvalidateAll();
  // After a refusal too: the components must go back to the host's value.
  OnModelChanged(true, false);
  if (accepted && broadcast) Broadcast();
  return accepted;
}

void ScreenModel::SetValues(const FeatureValues& values, bool include_string_features) {
  FeatureValues for_host;
  for (const auto& [name, value] : values) {
    if (!KeepString(name, value) || include_string_features) for_host.emplace(name, value);
  }
  if (CapsDB* caps = Caps()) caps->SetMultiple(StringFeatureValues::WriteJson(for_host).c_str());
  InvalidateAll();
}

void ScreenModel::RestoreDefaults(const std::vector<std::wstring>& names) {
  std::vector<std::wstring> sorted = names;
  std::ranges::sort(sorted);
  const std::vector<std::wstring> registered = string_values_->GetNames();
  std::vector<std::wstring> strings, others;
  std::ranges::set_intersection(sorted, registered, std::back_inserter(strings));
  std::ranges::set_difference(sorted, registered, std::back_inserter(others));

  if (CapsDB* caps = Caps()) caps->ApplyNameList(WriteJsonArray(others).c_str());
  string_values_->ResetToDefaults(strings);
  InvalidateAll();
}

std::uint32_t ScreenModel::ApplySettings(std::uint32_t word) {
  const auto alive = shared_from_this();
  CapsDB* caps = Caps();
  const std::uint32_t result = caps ? caps->ApplySettings(word) : 0;
  InvalidateAll();
  OnModelChanged(true, true);
  Broadcast();
  return result;
}

void ScreenModel::Apply(bool broadcast) {
  CallObservers(&Coordinator::RetryFailedChange);
  string_values_->Commit(string_feature_names_);
  if (broadcast) Broadcast();
}

void ScreenModel::RegisterFeature(const std::wstring& name, bool is_string) {
  if (is_string) {
    string_feature_names_.push_back(name);
    string_values_->Register(name);
  }
  if (initial_values_.contains(name)) return;
  if (const SharedFeature record = GetFeature(name))
    initial_values_.emplace(name, CopyText(record->current_value));
}

void ScreenModel::RestoreInitialValues() {
  SetValues(initial_values_, true);
  Broadcast();
}

void ScreenModel::RestoreAllDefaults() {
  const auto alive = shared_from_this();
  std::vector<std::wstring> names;
  for (const auto& [name, value] : initial_values_) names.push_back(name);
  RestoreDefaults(names);
  string_values_->Reload(string_feature_names_);
  CallObservers(&Coordinator::RestoreDefault);
  OnModelChanged(true, false);
  Broadcast();
}

void ScreenModel::AddObserver(const std::shared_ptr<Coordinator>& observer) {
  if (observer) observers_.push_back(observer);
}

void ScreenModel::RefreshObservers() {
  const auto alive = shared_from_this();
  {
    // A frame reports a change as it loads. A display switch must not act on that yet: the
    // coordinators that are initialised after it would show the members that it has concealed.
    const bool was_suppressed = std::exchange(suppress_notify_, true);
    const ScopeExit resume([&] { suppress_notify_ = was_suppressed; });
    CallObservers(&Coordinator::Initialize);
  }
  NotifyObservers();
}

void ScreenModel::NotifyObservers() {
  if (!suppress_notify_) CallObservers(&Coordinator::OnModelChanged);
}

void ScreenModel::OnModelChanged(bool rebroadcast, bool reload_strings) {
  const auto alive = shared_from_this();
  if (reload_strings) string_values_->Reload(string_feature_names_);
  NotifyObservers();
  if (!rebroadcast) return;
  for (const auto& set : std::vector(further_sets_)) set->Broadcast(this, reload_strings);
}

void ScreenModel::CheckModelChange() {
  if (UpdateModelName()) CallObservers(&Coordinator::UpdateState);
}

// An observer may add observers, or close the screen that owns this model.
void ScreenModel::CallObservers(void (Coordinator::*operation)()) {
  const auto alive = shared_from_this();
  for (std::size_t i = 0; i < observers_.size(); ++i) {
    if (const auto observer = observers_[i].lock()) ((*observer).*operation)();
  }
}

void ScreenModel::Reset() {
  observers_.clear();
  initial_values_.clear();
  records_.clear();
}

void ScreenModel::SetComponentSet(std::shared_ptr<ComponentSet> set) {
  if (main_set_) main_set_->Remove(this);
  main_set_ = std::move(set);
  if (main_set_) main_set_->Add(this);
}

void ScreenModel::AddComponentSet(const std::shared_ptr<ComponentSet>& set) {
  if (!set) return;
  further_sets_.push_back(set);
  set->Add(this);
}

void ScreenModel::Broadcast() {
  if (const auto set = main_set_) set->Broadcast(this, false);
}

void ScreenModel::InvalidateAll() {
  // A model in no set must still see its own changes.
  Invalidate();
  if (main_set_) {
    main_set_->InvalidateAll();
  } else {
    for (const auto& set : further_sets_) set->InvalidateAll();
  }
}

std::wstring ScreenModel::WriteJsonArray(const std::vector<std::wstring>& names) {
  std::wstring text;
  for (const std::wstring& name : names)
    text += (text.empty() ? L"[\"" : L",\"") + EscapeJsonString(name) + L'"';
  return text.empty() ? text : text + L']';
}

}  // namespace vasko
