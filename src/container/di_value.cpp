// Telling layout values apart by their type names.
#include "container/di_value.h"

#include "common/util/pattern.h"

namespace vasko {

bool DIValue::IsOfType(std::wstring_view pattern) const {
  return pattern.empty() || MatchesPattern(Type(), pattern);
}

}  // namespace vasko
