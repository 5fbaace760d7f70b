// The one road by which a screen's coordinators read and write the printer's features.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/host/databases.h"
#include "model/component_set.h"
#include "model/coordinator.h"
#include "model/string_feature_values.h"

namespace vasko {

class DriverInfo;

// A value text, or nothing when the feature has none.
using NullableString = std::optional<std::wstring>;

// A model belongs to at most one main set (the print job's) and to any number of further sets (its dialog's).
// The further sets hear of every change; the main set only of those that are broadcast.
class ScreenModel : public std::enable_shared_from_this<ScreenModel> {
 public:
  // `set` becomes the main set and may be null.
  static std::shared_ptr<ScreenModel> Create(PrintDatabasesIF* databases,
                                             std::shared_ptr<DriverInfo> driver_info,
                                             std::shared_ptr<StringFeatureValues> string_values,
                                             std::shared_ptr<ComponentSet> set);
  ScreenModel(const ScreenModel&) = delete;
  ScreenModel& operator=(const ScreenModel&) = delete;
  ~ScreenModel();

  // Reading. Registered string features show what the user typed, except through GetDatabaseValue.
  SharedFeature GetFeature(const std::wstring& name);
  NullableString GetValue(const std::wstring& name);
  NullableString GetDatabaseValue(const std::wstring& name);
  std::wstring GetModelName() const;
  std::vector<std::wstring> GetFeatureNames() { return FeatureNames(); }
  std::vector<std::wstring> GetOptionNames() { return OptionNames(); }
  // Whether the name is among the option names or the feature names.
  bool Knows(const std::wstring& name);
  // 0 by 0 when the size is not known.
  PaperPair GetPaperSize(const std::wstring& paper, std::uint32_t unit);

  // Writing one value. False when it was refused; the observers are notified either way.
  bool SetFeatureValue(const std::wstring& name, const std::wstring& value, bool broadcast);
  // The same, but always straight to the host.
  bool SetOptionValue(const std::wstring& name, const std::wstring& value, bool broadcast);

  // Writing many. These two notify nobody: follow them with OnModelChanged.
  void SetValues(const FeatureValues& values, bool include_string_features);
  void RestoreDefaults(const std::vector<std::wstring>& names);

  std::uint32_t ApplySettings(std::uint32_t word);
  // Commits this screen's string features to the host.
  void Apply(bool broadcast);

  // Notes the feature's value for RestoreInitialValues. The first registration counts.
  void RegisterFeature(const std::wstring& name, bool is_string);
  FeatureValues GetInitialValues() const { return initial_values_; }
  // Both act on the registered features.
  void RestoreInitialValues();
  void RestoreAllDefaults();

  // Observers are held weakly and called in the order in which they came.
  void AddObserver(const std::shared_ptr<Coordinator>& observer);
  // Initialises the observers, then notifies them.
  void RefreshObservers();
  void NotifyObservers();
  void SetSuppressNotify(bool on) { suppress_notify_ = on; }
  // Notifies the observers and, with `rebroadcast`, the further sets.
  void OnModelChanged(bool rebroadcast, bool reload_strings);
  // Has the observers update their state when the printer model is another than before.
  void CheckModelChange();
  // Forgets the observers, the initial values and the cached records.
  void Reset();

  // Replaces the main set; null just leaves it.
  void SetComponentSet(std::shared_ptr<ComponentSet> set);
  void AddComponentSet(const std::shared_ptr<ComponentSet>& set);
  // Notifies the main set.
  void Broadcast();
  // Makes the next read fetch its records anew: in this model alone, or in its main set (without one, in its
  // further sets).
  void Invalidate() { invalid_ = true; }
  void InvalidateAll();

  // The text for CapsDB::ApplyNameList: ["a","b"], or an empty text for no names.
  static std::wstring WriteJsonArray(const std::vector<std::wstring>& names);

 private:
  ScreenModel(PrintDatabasesIF* databases, std::shared_ptr<DriverInfo> driver_info,
              std::shared_ptr<StringFeatureValues> string_values);

  CapsDB* Caps() const { return databases_ ? databases_->GetCapsDB() : nullptr; }
  SharedFeature CachedFeature(const std::wstring& name);
  SharedFeature StringFeature(const std::wstring& name);
  bool KeepString(const std::wstring& name, const std::wstring& value);
  bool AnnounceWrite(bool accepted, bool broadcast);
  void CallObservers(void (Coordinator::*operation)());
  // True when a known model name gave way to another.
  bool UpdateModelName();
  const std::vector<std::wstring>& FeatureNames();
  const std::vector<std::wstring>& OptionNames();
  const std::vector<std::wstring>& CachedNames(std::vector<std::wstring>& cache,
                                               const NameListNode* (CapsDB::*list)());

  PrintDatabasesIF* databases_;
  std::shared_ptr<DriverInfo> driver_info_;
  std::shared_ptr<StringFeatureValues> string_values_;
  std::shared_ptr<ComponentSet> main_set_;
  std::vector<std::shared_ptr<ComponentSet>> further_sets_;

  std::vector<std::weak_ptr<Coordinator>> observers_;
  bool suppress_notify_ = false;
  FeatureValues initial_values_;
  std::vector<std::wstring> string_feature_names_;

  std::map<std::wstring, SharedFeature> records_;
  bool invalid_ = false;
  std::wstring model_name_;
  std::vector<std::wstring> feature_names_;
  std::vector<std::wstring> option_names_;
};

}  // namespace vasko
