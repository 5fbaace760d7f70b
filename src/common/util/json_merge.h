// Laying one JSON document over another.
#pragma once

#include <json/value.h>

namespace vasko {

// Objects merge member by member, arrays are appended to and scalars are replaced. Where the kinds differ, a
// target that is not null stays. Two keywords steer the elements of a source array:
//  - an object with "@target": {path: value, ...} is merged into every target element that has those values
//    (and loses the keyword in `source`) instead of being appended;
//  - after the string "@deduped", an element that the target already holds is not appended again.
void MergeJson(Json::Value& target, Json::Value& source);

}  // namespace vasko
