// Reads features from JSON.
#include "sample/core/feature.h"

#include <stdexcept>

#include "common/util/json_text.h"
#include "common/util/text_encoding.h"

namespace vasko::sample {
namespace {

std::wstring Text(const Json::Value& json) { return Utf8ToWide(json.asString()); }

void ReadAvailability(const Json::Value& json, Availability& out) {
  out.disabled = json["disabled"].asBool();
  out.locked = json["locked"].asBool();
  for (const Json::Value& conditions : json["disabled_when"]) {
    ConditionGroup& group = out.disabled_when.emplace_back();
    for (const Json::Value& c : conditions)
      group.push_back({Text(c[0]), Text(c[1]), Text(c[2]), c[3].asBool()});
  }
}

Option ReadOption(const Json::Value& json) {
  Option option;
  option.name = Text(json.isObject() ? json["name"] : json);
  if (json.isObject()) ReadAvailability(json, option);
  return option;
}

}  // namespace

Feature ReadFeature(const std::wstring& name, const Json::Value& json) {
  Feature feature;
  feature.name = name;
  if (!json.isObject()) {
    feature.type = L"attribute";
    feature.value = feature.default_value = Text(json);
    return feature;
  }

  ReadAvailability(json, feature);
  feature.type = Text(json.get("type", "attribute"));
  feature.hidden = json["hidden"].asBool();
  feature.forced = json["forced"].asBool();
  feature.installable = json["installable"].asBool();
  for (const Json::Value& item : json["items"]) feature.items.push_back(Text(item));
  for (const Json::Value& option : json["options"]) feature.options.push_back(ReadOption(option));
  feature.minimum = json["min"].asInt();
  feature.maximum = json.get("max", 64).asInt();
  feature.decimals = json["decimals"].asInt();
  feature.input_class = Text(json["class"]);
  feature.required = json["required"].asUInt();
  feature.columns = Text(json["columns"]);

  const bool first_option = !json.isMember("default") && !feature.options.empty();
  feature.default_value = first_option ? feature.options.front().name : Text(json["default"]);
  feature.value = json.isMember("value") ? Text(json["value"]) : feature.default_value;
  return feature;
}

Json::Value ParseOrThrow(const std::string& text) {
  Json::Value root;
  std::wstring messages;
  if (!ParseJson(text, root, &messages)) throw std::runtime_error(WideToUtf8(messages));
  return root;
}

}  // namespace vasko::sample
