// Questions to the capability database that screens and scripts share. Nothing here throws.
#pragma once

#include <string>
#include <vector>

#include "common/host/databases.h"

namespace vasko {

// The names of a pick-one feature's options, in its order; none for null or a feature of another type.
std::vector<std::wstring> GetPickOneElementNames(const FeatureRecord* record, bool skip_disabled) noexcept;

bool IsSynchroCutName(const wchar_t* name) noexcept;

// Whether a size applies to synchro-cut paper. Unless the user sets the cut size, the height in `size`
// becomes the longest cut that the printer can make.
bool GetSynchroCutMaxSize(PaperPair* size, CapsDB* caps, bool inch) noexcept;

}  // namespace vasko
