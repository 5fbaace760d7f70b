// What the user typed into "string" features, kept from the host until a screen commits it.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/host/databases.h"

namespace vasko {

// Value texts by feature name.
using FeatureValues = std::map<std::wstring, std::wstring>;

// A record on loan from the host, which gets it back from the last holder. It shows the feature as it was
// when fetched: hold it for the call at hand, not in a member.
using SharedFeature = std::shared_ptr<const FeatureRecord>;

// One for all the dialogs of a print job.
class StringFeatureValues {
 public:
  explicit StringFeatureValues(PrintDatabasesIF* databases) : databases_(databases) {}

  // Both are false, and change nothing, unless the feature is of type "string". It need not be registered.
  bool SetValue(const std::wstring& name, const std::wstring& value);
  bool ResetToDefault(const std::wstring& name);
  // Both answer what was refused.
  FeatureValues SetValues(const FeatureValues& values);
  std::vector<std::wstring> ResetToDefaults(const std::vector<std::wstring>& names);

  // The host's record with the kept value as its current one; null unless of type "string".
  SharedFeature GetFeature(const std::wstring& name);

  // Replaces the kept values of these names by the host's.
  void Reload(const std::vector<std::wstring>& names);
  // Hands the kept values of these names to the host.
  void Commit(const std::vector<std::wstring>& names);

  void Register(const std::wstring& name) { registered_.insert(name); }
  bool Contains(const std::wstring& name) const { return registered_.contains(name); }
  // In ascending order.
  std::vector<std::wstring> GetNames() const { return {registered_.begin(), registered_.end()}; }

  // The text for CapsDB::SetMultiple: {"a":"b","c":"d"}, or an empty text for no values.
  static std::wstring WriteJson(const FeatureValues& values);

 private:
  CapsDB* Caps() const { return databases_ ? databases_->GetCapsDB() : nullptr; }

  std::set<std::wstring> registered_;
  FeatureValues kept_;
  PrintDatabasesIF* databases_;
};

}  // namespace vasko
