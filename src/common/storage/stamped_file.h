// Files made from an archive. Each carries the archive's time, and is current while the two agree.
#pragma once

#include <optional>
#include <string>

#include "common/util/bytes.h"
#include "common/util/date_time.h"

namespace vasko {

// A file whose write failed gets no stamp, or what is left of it would pass for current.
bool WriteStampedFile(const std::wstring& path, ByteView bytes, const DateTime& stamp);

// Nothing when the file is missing, unreadable or of another time.
std::optional<Bytes> ReadStampedFile(const std::wstring& path, const DateTime& stamp);

}  // namespace vasko
