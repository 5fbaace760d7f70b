// Reading the host's records.
#include "common/host/records.h"

#include <cwchar>

namespace vasko {

bool FeatureRecord::IsType(const wchar_t* type_text) const {
  return type && std::wcscmp(type, type_text) == 0;
}

}  // namespace vasko
