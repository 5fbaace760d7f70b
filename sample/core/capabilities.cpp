// Each record that is lent is a snapshot, which is gone once it has been given back.
#include "sample/core/capabilities.h"

#include <algorithm>

#include "common/util/json_text.h"
#include "common/util/text_encoding.h"

namespace vasko::sample {
namespace {

// Appends a node to a linked list whose nodes live in `nodes`; `last` is the list's end so far.
template <class Node>
Node& Append(std::deque<Node>& nodes, Node*& last) {
  // A deque does not move its elements when it grows at the end, so the links and any addresses
  // already handed out stay valid. A vector would break them.
  Node& node = nodes.emplace_back();
  if (last) last->next = &node;
  return *(last = &node);
}

// Several lists may share one deque; `first` is where the wanted one begins. When nothing was
// appended from there on, the list is empty and the answer is null.
template <class Node>
const Node* HeadOf(const std::deque<Node>& nodes, size_t first = 0) {
  return first < nodes.size() ? &nodes[first] : nullptr;
}

// Null for an empty or damaged text.
Json::Value ParseRequest(const wchar_t* text) {
  Json::Value root;
  return ParseJson(WideToUtf8(text), root) ? root : Json::Value();
}

}  // namespace

// A copy of the feature together with the record that points into it. All pointers lead to
// `feature` or to the deques beside it, so later changes to the database do not show in a lent
// record, and the whole must stay in one place until it is given back. Whether something is
// disabled is worked out once, at the moment of lending.
struct Capabilities::LentFeature {
  LentFeature(const Capabilities& owner, const Feature& source) : caps(owner), feature(source) {
    record.name = feature.name.c_str();
    record.current_value = feature.value.c_str();
    record.default_value = feature.default_value.c_str();
    record.disabled = caps.IsDisabled(feature);
    record.forced = feature.forced;
    record.hidden = feature.hidden;
    record.type = feature.type.c_str();
    record.type_part = TypePart();
    record.option_count = feature.options.size();
    record.locked = feature.locked;
    record.condition_groups = Groups(feature);
  }

  // Fills all three parts but returns only the one that fits the type. Any other type gets its
  // list of options, or null when it has none.
  const void* TypePart() {
    range = {0, feature.minimum, feature.maximum, 0, feature.decimals};
    string = {0, feature.minimum, feature.maximum, feature.input_class.c_str(), 0, feature.required};
    table = {0, feature.columns.c_str(), feature.minimum, feature.maximum};
    if (feature.type == L"range") return &range;
    if (feature.type == L"string") return &string;
    if (feature.type == L"table") return &table;

    OptionNode* last = nullptr;
    for (const Option& option : feature.options) {
      OptionNode& node = Append(options, last);
      node.name = option.name.c_str();
      node.disabled = caps.IsDisabled(option);
      node.locked = option.locked;
      node.condition_groups = Groups(option);
    }
    return HeadOf(options);
  }

  // The groups of all options and of the feature itself share one deque, so each list begins at
  // the size found on entry. If the first option has two groups, the list of the next one starts
  // at index 2.
  const ConditionGroupNode* Groups(const Availability& availability) {
    const size_t first = groups.size();
    ConditionGroupNode* last = nullptr;
    for (const ConditionGroup& group : availability.disabled_when) {
      // Assigning the whole node also clears its link, which is set when the next node is
      // appended.
      Append(groups, last) = {0, nullptr, caps.InForce(group), Conditions(group)};
    }
    return HeadOf(groups, first);
  }

  // Shares one deque in the same way. The texts are borrowed from `group`, which must therefore
  // belong to the copy in `feature`.
  const ConditionNode* Conditions(const ConditionGroup& group) {
    const size_t first = conditions.size();
    ConditionNode* last = nullptr;
    for (const Condition& c : group) {
      Append(conditions, last) = {
          0, nullptr, c.subject.c_str(), c.object.c_str(), c.operator_text.c_str(), c.not_shown};
    }
    return HeadOf(conditions, first);
  }

  const Capabilities& caps;
  const Feature feature;
  FeatureRecord record{};
  RangePart range{};
  StringPart string{};
  TablePart table{};
  std::deque<OptionNode> options;
  std::deque<ConditionGroupNode> groups;
  std::deque<ConditionNode> conditions;
};

// Features that the JSON does not name stay as they are. Both name lists are then rebuilt from the
// whole map, which makes lists handed out earlier invalid.
void Capabilities::Load(const std::string& json) {
  const Json::Value root = ParseOrThrow(json);
  for (const std::string& key : root.getMemberNames()) {
    const std::wstring name = Utf8ToWide(key);
    features_[name] = ReadFeature(name, root[key]);
  }

  feature_names_.clear();
  option_names_.clear();
  NameListNode* last_feature = nullptr;
  NameListNode* last_option = nullptr;
  // The nodes borrow the map's keys, which stay put while other entries are added. The map's order
  // makes both lists sorted by name.
  for (const auto& [name, feature] : features_) {
    (feature.installable ? Append(option_names_, last_option) : Append(feature_names_, last_feature)).name =
        name.c_str();
  }
}

// Borrowed from the database and not entered as a loan, so there is nothing to give back.
const NameListNode* Capabilities::DoGetFeatureNames() {
  log_.Called("GetFeatureNames");
  return HeadOf(feature_names_);
}

const NameListNode* Capabilities::DoGetOptionNames() {
  log_.Called("GetOptionNames");
  return HeadOf(option_names_);
}

// Lends a copy, so the text stays the same when the value is set afterwards. An unknown name gives
// null and no loan. The log is called before anything is lent, so if on_call throws, no loan is
// left open.
wchar_t* Capabilities::DoGetValue(const wchar_t* name) {
  log_.Called("GetValue");
  const Feature* feature = Find(name);
  if (!feature) return nullptr;
  const auto value = std::make_shared<std::wstring>(feature->value);
  log_.Lend(value->data(), value, L"the value of " + feature->name);
  return value->data();
}

FeatureRecord* Capabilities::DoGetFeature(const wchar_t* name) {
  log_.Called("GetFeature");
  const Feature* feature = Find(name);
  if (!feature) return nullptr;
  const auto lent = std::make_shared<LentFeature>(*this, *feature);
  // The record's address identifies the loan, while the shared pointer keeps the entire snapshot
  // alive.
  log_.Lend(&lent->record, lent, L"the record of " + feature->name);
  return &lent->record;
}

DataItemNode* Capabilities::DoGetDataItems(const wchar_t* name) {
  log_.Called("GetDataItems");
  const Feature* feature = Find(name);
  // No items and no such feature look the same to the caller: null, with nothing lent.
  if (!feature || feature->items.empty()) return nullptr;

  struct LentItems {
    std::vector<std::wstring> texts;
    std::deque<DataItemNode> nodes;
  };
  const auto lent = std::make_shared<LentItems>();
  // Filled completely before the nodes point into it, and not changed afterwards.
  lent->texts = feature->items;
  DataItemNode* last = nullptr;
  for (const std::wstring& text : lent->texts) Append(lent->nodes, last).text = text.c_str();
  log_.Lend(&lent->nodes.front(), lent, L"the data items of " + feature->name);
  return &lent->nodes.front();
}

// These three take the loan back first: it was given back even when the call then faults.
void Capabilities::DoFreeValue(wchar_t* value) {
  log_.TakeBack(value);
  log_.Called("FreeValue");
}

void Capabilities::DoReleaseFeature(FeatureRecord* record) {
  log_.TakeBack(record);
  log_.Called("ReleaseFeature");
}

void Capabilities::DoReleaseDataItems(DataItemNode* items) {
  // Null is what DoGetDataItems answers when there are no items, so giving it back is no fault.
  if (items) log_.TakeBack(items);
  log_.Called("ReleaseDataItems");
}

HostBool Capabilities::DoSetValue(const wchar_t* name, const wchar_t* value, std::uint32_t flag) {
  log_.Called("SetValue");
  // Recorded before the attempt, so refused changes appear as well. The flag is recorded but has
  // no effect on the result.
  requests.push_back(L"SetValue " + std::wstring(name) + L" " + value + L" " + std::to_wstring(flag));
  return Set(name, value);
}

void Capabilities::DoSetMultiple(const wchar_t* json_object) {
  log_.Called("SetMultiple");
  requests.push_back(L"SetMultiple " + std::wstring(json_object));
  const Json::Value values = ParseRequest(json_object);
  // One value may enable the option that another one needs, whatever their order.
  for (int pass = 0; pass < 2; ++pass) {
    // Suppose option "x" of feature "a" is disabled until "b" is on. The first pass refuses "a"
    // and then sets "b"; the second accepts "a". A damaged text has no members, so it changes
    // nothing.
    for (const std::string& name : values.getMemberNames())
      Set(Utf8ToWide(name), Utf8ToWide(values[name].asString()));
  }
}

void Capabilities::DoNotifyStringValue(const wchar_t* name) {
  log_.Called("NotifyStringValue");
  requests.push_back(L"NotifyStringValue " + std::wstring(name));
  Reset(name);
}

void Capabilities::DoApplyNameList(const wchar_t* json_array) {
  log_.Called("ApplyNameList");
  requests.push_back(L"ApplyNameList " + std::wstring(json_array));
  // Names that are not known are passed over.
  for (const Json::Value& name : ParseRequest(json_array)) Reset(Utf8ToWide(name.asString()));
}

std::uint32_t Capabilities::DoApplySettings(std::uint32_t word) {
  log_.Called("ApplySettings");
  requests.push_back(L"ApplySettings " + std::to_wstring(word));
  return word;
}

const wchar_t* Capabilities::DoGetModelName() {
  log_.Called("GetModelName");
  return model_name.c_str();
}

Feature* Capabilities::Find(const std::wstring& name) {
  const auto found = features_.find(name);
  return found == features_.end() ? nullptr : &found->second;
}

// Every condition must hold, so a group without conditions is in force. An unknown subject counts
// as unequal: it fails "==" and meets any other operator, all of which are taken as "not equal".
bool Capabilities::InForce(const ConditionGroup& group) const {
  return std::ranges::all_of(group, [this](const Condition& condition) {
    const auto subject = features_.find(condition.subject);
    const bool equal = subject != features_.end() && subject->second.value == condition.object;
    return equal == (condition.operator_text == L"==");
  });
}

// One group in force is enough; without groups only the fixed flag decides.
bool Capabilities::IsDisabled(const Availability& availability) const {
  return availability.disabled || std::ranges::any_of(availability.disabled_when,
                                                      [this](const auto& group) { return InForce(group); });
}

// Refuses an unknown or locked feature, and for a pick-one anything but an available option.
bool Capabilities::Set(const std::wstring& name, const std::wstring& value) {
  Feature* feature = Find(name);
  if (!feature || feature->locked) return false;
  // Other types take the text as it is.
  if (feature->type == L"pickone") {
    const auto option = std::ranges::find(feature->options, value, &Option::name);
    if (option == feature->options.end() || option->locked || IsDisabled(*option)) return false;
  }
  feature->value = value;
  return true;
}

// Unlike Set, this asks neither whether the feature is locked nor whether the default is an
// available option.
void Capabilities::Reset(const std::wstring& name) {
  if (Feature* feature = Find(name)) feature->value = feature->default_value;
}

}  // namespace vasko::sample
