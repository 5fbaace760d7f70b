// A printer feature of the sample core, and its JSON form:
//
//   "popup_usercode": "on",                                   an attribute with this value
//   "copies": {"type": "range", "min": 1, "max": 99, "decimals": 0, "default": "1"},
//   "pin": {"type": "string", "min": 4, "max": 8, "class": "...", "required": true, "value": "1234"},
//   "sides": {"type": "pickone", "options": ["one", {"name": "two", "disabled_when": [[["paper", "==",
//   "card"]]]}]}, "trays": {"type": "table", "columns": "name:size", "min": 0, "max": 4}
//
// Any feature may have "disabled", "locked", "hidden", "forced", "disabled_when", data "items", and
// "installable", which lists it among the option names. An option may have "disabled", "locked" and
// "disabled_when". "disabled_when" is a list of groups, each a list of [subject, "==" or "!=", object,
// optional not-shown flag]. The default is a pick-one's first option unless given, and the value is the
// default unless given.
#pragma once

#include <json/value.h>

#include <string>
#include <vector>

namespace vasko::sample {

struct Condition {
  std::wstring subject;
  std::wstring operator_text;
  std::wstring object;
  bool not_shown = false;
};

// In force while all of its conditions hold.
using ConditionGroup = std::vector<Condition>;

struct Availability {
  bool disabled = false;
  bool locked = false;
  std::vector<ConditionGroup> disabled_when;
};

struct Option : Availability {
  std::wstring name;
};

struct Feature : Availability {
  std::wstring name;
  std::wstring type;
  std::wstring value;
  std::wstring default_value;
  bool hidden = false;
  bool forced = false;
  bool installable = false;
  std::vector<std::wstring> items;

  std::vector<Option> options;
  int minimum = 0;
  int maximum = 0;
  int decimals = 0;
  std::wstring input_class;
  // Any number but 0 means yes.
  unsigned required = 0;
  std::wstring columns;
};

Feature ReadFeature(const std::wstring& name, const Json::Value& json);

// Throws on a syntax error.
Json::Value ParseOrThrow(const std::string& text);

}  // namespace vasko::sample
