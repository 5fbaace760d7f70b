// Script numbers as integers, without the undefined results of a plain cast.
#include "script/lua_api.h"

#include <cmath>
#include <limits>

namespace vasko {

std::int32_t TruncateToInt32(lua_Number number) {
  const bool fits = number > -2147483649.0 && number < 2147483648.0;
  return fits ? static_cast<std::int32_t>(number) : std::numeric_limits<std::int32_t>::min();
}

std::uint32_t WrapToUint32(lua_Number number) {
  if (!std::isfinite(number)) return 0;
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(number, 4294967296.0)));
}

}  // namespace vasko
