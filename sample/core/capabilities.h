// The sample core's capability database.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "common/host/databases.h"
#include "sample/core/call_log.h"
#include "sample/core/feature.h"

namespace vasko::sample {

class Capabilities final : public CapsDB {
 public:
  explicit Capabilities(CallLog& log) : log_(log) {}

  // Adds or replaces the features of a JSON object in the form of feature.h.
  void Load(const std::string& json);

  // Throws for an unknown name.
  Feature& operator[](const std::wstring& name) { return features_.at(name); }
  const std::map<std::wstring, Feature>& Features() const { return features_; }

  std::wstring model_name = L"Qorva Sample 100";
  // Each change that was asked for, such as "SetValue copies 2 0" or "ApplyNameList [...]".
  std::vector<std::wstring> requests;

 private:
  struct LentFeature;

  const NameListNode* DoGetFeatureNames() override;
  const NameListNode* DoGetOptionNames() override;
  wchar_t* DoGetValue(const wchar_t* name) override;
  FeatureRecord* DoGetFeature(const wchar_t* name) override;
  DataItemNode* DoGetDataItems(const wchar_t* name) override;
  void DoFreeValue(wchar_t* value) override;
  void DoReleaseFeature(FeatureRecord* record) override;
  void DoReleaseDataItems(DataItemNode* items) override;
  HostBool DoSetValue(const wchar_t* name, const wchar_t* value, std::uint32_t flag) override;
  void DoSetMultiple(const wchar_t* json_object) override;
  void DoNotifyStringValue(const wchar_t* name) override;
  void DoApplyNameList(const wchar_t* json_array) override;
  std::uint32_t DoApplySettings(std::uint32_t word) override;
  const wchar_t* DoGetModelName() override;

  Feature* Find(const std::wstring& name);
  bool InForce(const ConditionGroup& group) const;
  bool IsDisabled(const Availability& availability) const;
  bool Set(const std::wstring& name, const std::wstring& value);
  void Reset(const std::wstring& name);

  CallLog& log_;
  std::map<std::wstring, Feature> features_;
  std::deque<NameListNode> feature_names_;
  std::deque<NameListNode> option_names_;
};

}  // namespace vasko::sample
