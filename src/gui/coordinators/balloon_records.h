// The reasons why a feature or some of its options cannot be chosen, copied out of the host's record.
#pragma once

#include <string>
#include <vector>

#include "common/host/records.h"

namespace vasko {

// "`subject` is `object`", or "`subject` is not `object`".
struct BalloonCondition {
  bool equal = false;
  std::wstring subject;
  std::wstring object;
};

using BalloonConditionGroup = std::vector<BalloonCondition>;

struct BalloonRecord {
  // Of the option; empty for the feature itself.
  std::wstring name;
  // Each of them alone disables the feature or option. None is empty.
  std::vector<BalloonConditionGroup> groups;
  bool locked = false;
};

// Both append only what is locked, or disabled by a condition that may be shown.
void AddFeatureRecord(std::vector<BalloonRecord>& records, const FeatureRecord& feature);
// An empty `key` stands for every option.
void AddOptionRecords(std::vector<BalloonRecord>& records, const FeatureRecord& feature,
                      const std::wstring& key);

bool HasUnavailableOption(const FeatureRecord& feature, const std::wstring& key);

// A list of just the options "on" and "off".
bool IsOnOffFeature(const FeatureRecord& feature);

}  // namespace vasko
