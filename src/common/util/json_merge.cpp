// Laying one JSON document over another.
#include "common/util/json_merge.h"

#include <algorithm>

#include "common/util/json_access.h"

namespace vasko {
namespace {

constexpr char kTargetKeyword[] = "@target";
constexpr char kDedupedKeyword[] = "@deduped";

bool HasCriteria(const Json::Value& element) {
  if (!element.isObject() || !element.isMember(kTargetKeyword)) return false;
  const Json::Value& criteria = element[kTargetKeyword];
  return criteria.isObject() || criteria.isNull();
}

bool Meets(const Json::Value& element, const Json::Value& criteria) {
  return std::ranges::all_of(criteria.getMemberNames(), [&](const std::string& path) {
    return JsonPath(path).Resolve(element) == criteria[path];
  });
}

bool Holds(const Json::Value& array, const Json::Value& element) {
  return JsonFindEqualElement(array.begin(), array.end(), element) != array.end();
}

void MergeIntoMatches(Json::Value& array, Json::Value& source) {
  const Json::Value criteria = source[kTargetKeyword];  // A copy, since the first match removes the member.
  for (Json::ArrayIndex i = 0; i < array.size(); ++i) {
    if (!Meets(array[i], criteria)) continue;
    source.removeMember(kTargetKeyword);
    MergeJson(array[i], source);
  }
}

void MergeArrays(Json::Value& target, Json::Value& source) {
  bool deduped = false;
  for (Json::ArrayIndex i = 0; i < source.size(); ++i) {
    Json::Value& element = source[i];
    if (HasCriteria(element)) {
      MergeIntoMatches(target, element);
    } else if (element.isString() && element.asString() == kDedupedKeyword) {
      deduped = true;
    } else if (!deduped || !Holds(target, element)) {
      target.append(element);
    }
  }
}

}  // namespace

void MergeJson(Json::Value& target, Json::Value& source) {
  if (!target.isNull() && target.type() != source.type()) return;
  if (target.isObject()) {
    // A member that the target lacks starts as null, and so becomes a copy.
    for (const std::string& name : source.getMemberNames()) MergeJson(target[name], source[name]);
  } else if (target.isArray()) {
    MergeArrays(target, source);
  } else {
    target = source;
  }
}

}  // namespace vasko
