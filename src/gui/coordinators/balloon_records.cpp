// Walking the host's lists of options, condition groups and conditions.
#include "gui/coordinators/balloon_records.h"

#include <utility>

#include "common/host/borrowed.h"

namespace vasko {
namespace {

std::vector<BalloonConditionGroup> ReadConditionGroups(const ConditionGroupNode* first) {
  std::vector<BalloonConditionGroup> groups;
  for (const ConditionGroupNode& node : HostList(first)) {
    if (!node.in_force) continue;
    BalloonConditionGroup group;
    for (const ConditionNode& condition : HostList(node.conditions)) {
      if (condition.not_shown) continue;
      group.push_back({CopyText(condition.operator_text) == L"==", CopyText(condition.subject),
                       CopyText(condition.object)});
    }
    if (!group.empty()) groups.push_back(std::move(group));
  }
  return groups;
}

// `item` is a feature's record or an option.
template <class Item>
void AddRecord(std::vector<BalloonRecord>& records, std::wstring name, const Item& item) {
  BalloonRecord record = {std::move(name),
                          ReadConditionGroups(item.disabled ? item.condition_groups : nullptr),
                          item.locked != 0};
  if (record.locked || !record.groups.empty()) records.push_back(std::move(record));
}

bool IsUnavailable(const OptionNode& option, const std::wstring& key) {
  return (option.disabled || option.locked) && (key.empty() || key == CopyText(option.name));
}

}  // namespace

void AddFeatureRecord(std::vector<BalloonRecord>& records, const FeatureRecord& feature) {
  AddRecord(records, {}, feature);
}

void AddOptionRecords(std::vector<BalloonRecord>& records, const FeatureRecord& feature,
                      const std::wstring& key) {
  for (const OptionNode& option : HostList(feature.Options())) {
    if (IsUnavailable(option, key)) AddRecord(records, CopyText(option.name), option);
  }
}

bool HasUnavailableOption(const FeatureRecord& feature, const std::wstring& key) {
  for (const OptionNode& option : HostList(feature.Options())) {
    if (IsUnavailable(option, key)) return true;
  }
  return false;
}

bool IsOnOffFeature(const FeatureRecord& feature) {
  int matches = 0;
  for (const OptionNode& option : HostList(feature.Options())) {
    const std::wstring name = CopyText(option.name);
    if (name == L"on" || name == L"off") ++matches;
  }
  return feature.option_count == 2 && matches == 2;
}

}  // namespace vasko
