// A first job code for a user, from the external library that the client ini names.
#pragma once

#include "common/util/win32.h"

#include <optional>
#include <string>

#include "common/util/bytes.h"

namespace vasko {

struct CriticalSectionLock;

namespace JobCodeAccessor {

// A stored block of eleven values, all of them empty when the library is missing or refuses. Nothing when the
// printer's data do not allow a library, the client ini names none, or it faults.
std::optional<Bytes> Execute(HINSTANCE module, CriticalSectionLock* lock, const std::wstring& printer_name);

}  // namespace JobCodeAccessor

}  // namespace vasko
