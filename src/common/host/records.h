// The records that the host lends, word for word. Flags are set when they are not 0.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vasko {

static_assert(sizeof(void*) == 4 && sizeof(wchar_t) == 2, "The host is a 32-bit Windows program");

struct UIOptions {
  static constexpr std::uint32_t kCenterOnDesktop = 0x01;
  static constexpr std::uint32_t kTopmost = 0x80;

  std::uint32_t reserved;
  std::uint32_t flags;
};
static_assert(offsetof(UIOptions, flags) == 4);

struct NameListNode {
  std::uint32_t reserved;
  const NameListNode* next;
  const wchar_t* name;
};
static_assert(offsetof(NameListNode, next) == 4 && offsetof(NameListNode, name) == 8);

struct DataItemNode {
  std::uint32_t reserved;
  const DataItemNode* next;
  std::uint32_t reserved2[3];
  const wchar_t* text;
};
static_assert(offsetof(DataItemNode, next) == 4 && offsetof(DataItemNode, text) == 20);

// "`subject` is `object`" when the operator is "==", else "`subject` is not `object`".
struct ConditionNode {
  std::uint32_t reserved;
  const ConditionNode* next;
  const wchar_t* subject;
  const wchar_t* object;
  const wchar_t* operator_text;
  std::uint8_t not_shown;
};
static_assert(offsetof(ConditionNode, next) == 4 && offsetof(ConditionNode, subject) == 8 &&
              offsetof(ConditionNode, object) == 12 && offsetof(ConditionNode, operator_text) == 16 &&
              offsetof(ConditionNode, not_shown) == 20);

// Conditions that together disable a feature or an option.
struct ConditionGroupNode {
  std::uint32_t reserved;
  const ConditionGroupNode* next;
  std::uint32_t in_force;
  const ConditionNode* conditions;
};
static_assert(offsetof(ConditionGroupNode, next) == 4 && offsetof(ConditionGroupNode, in_force) == 8 &&
              offsetof(ConditionGroupNode, conditions) == 12);

// The type part of a "pickone" feature is its first option.
struct OptionNode {
  std::uint32_t reserved;
  const OptionNode* next;
  const wchar_t* name;
  std::uint32_t reserved2;
  std::uint32_t disabled;
  std::uint32_t locked;
  std::uint32_t reserved3[2];
  const ConditionGroupNode* condition_groups;
};
static_assert(offsetof(OptionNode, next) == 4 && offsetof(OptionNode, name) == 8 &&
              offsetof(OptionNode, disabled) == 16 && offsetof(OptionNode, locked) == 20 &&
              offsetof(OptionNode, condition_groups) == 32);

// Values are integers, scaled by 10 for each decimal place.
struct RangePart {
  std::uint32_t reserved;
  std::int32_t minimum;
  std::int32_t maximum;
  std::uint32_t reserved2;
  std::int32_t decimals;
};
static_assert(offsetof(RangePart, minimum) == 4 && offsetof(RangePart, maximum) == 8 &&
              offsetof(RangePart, decimals) == 16);

struct StringPart {
  std::uint32_t reserved;
  std::int32_t minimum;
  std::int32_t maximum;
  const wchar_t* input_class;
  std::uint32_t reserved2;
  // Puts the length limits in force: an empty value is held against the minimum.
  std::uint32_t required;
};
static_assert(offsetof(StringPart, minimum) == 4 && offsetof(StringPart, maximum) == 8 &&
              offsetof(StringPart, input_class) == 12 && offsetof(StringPart, required) == 20);

struct TablePart {
  std::uint32_t reserved;
  // An escaped list of the column names.
  const wchar_t* columns;
  std::int32_t minimum;
  std::int32_t maximum;
};
static_assert(offsetof(TablePart, columns) == 4 && offsetof(TablePart, minimum) == 8 &&
              offsetof(TablePart, maximum) == 12);

struct FeatureRecord {
  // Whether the type text is the given one: "pickone", "range", "string", "table" or "attribute".
  bool IsType(const wchar_t* type_text) const;

  // The type part; null when the feature is of another type or has none.
  const OptionNode* Options() const { return Part<OptionNode>(L"pickone"); }
  const RangePart* Range() const { return Part<RangePart>(L"range"); }
  const StringPart* String() const { return Part<StringPart>(L"string"); }
  const TablePart* Table() const { return Part<TablePart>(L"table"); }

  std::uint32_t reserved;
  const wchar_t* name;
  std::uint32_t reserved2;
  const wchar_t* current_value;
  const wchar_t* default_value;
  std::uint32_t disabled;
  // The current value holds over one that a dialog keeps, and is shown even when the feature is disabled.
  std::uint32_t forced;
  std::uint32_t hidden;
  const wchar_t* type;
  const void* type_part;
  std::uint32_t option_count;
  std::uint32_t locked;
  const ConditionGroupNode* condition_groups;

 private:
  template <class T>
  const T* Part(const wchar_t* type_text) const {
    return IsType(type_text) ? static_cast<const T*>(type_part) : nullptr;
  }
};
static_assert(sizeof(FeatureRecord) == 52 && offsetof(FeatureRecord, name) == 4 &&
              offsetof(FeatureRecord, current_value) == 12 && offsetof(FeatureRecord, default_value) == 16 &&
              offsetof(FeatureRecord, disabled) == 20 && offsetof(FeatureRecord, forced) == 24 &&
              offsetof(FeatureRecord, hidden) == 28 && offsetof(FeatureRecord, type) == 32 &&
              offsetof(FeatureRecord, type_part) == 36 && offsetof(FeatureRecord, option_count) == 40 &&
              offsetof(FeatureRecord, locked) == 44 && offsetof(FeatureRecord, condition_groups) == 48);

// A width and a height, or an offset.
struct PaperPair {
  std::int32_t x;
  std::int32_t y;
};
static_assert(sizeof(PaperPair) == 8);

// Walks one of the host's lists: for (const OptionNode& option : HostList(feature.Options())).
template <class Node>
class HostList {
 public:
  struct Iterator {
    const Node& operator*() const { return *node; }
    void operator++() { node = node->next; }
    bool operator==(const Iterator&) const = default;

    const Node* node;
  };

  explicit HostList(const Node* head) : head_(head) {}

  Iterator begin() const { return {head_}; }
  Iterator end() const { return {nullptr}; }

 private:
  const Node* head_;
};

}  // namespace vasko
