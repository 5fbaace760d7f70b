// Files made from an archive, which carry the archive's time.
#include "common/storage/stamped_file.h"

#include "common/system/file_util.h"
#include "common/system/path_text.h"

namespace vasko {

bool WriteStampedFile(const std::wstring& path, ByteView bytes, const DateTime& stamp) {
  // The name of its folder could not be had, and the current folder is the application's.
  if (!IsFullPath(path)) return false;
  return FileUtil::Write(path, bytes) && FileUtil::SetTimes(path, stamp);
}

std::optional<Bytes> ReadStampedFile(const std::wstring& path, const DateTime& stamp) {
  Bytes bytes;
  if (FileUtil::GetWriteTime(path) != stamp || !FileUtil::Read(path, bytes)) return std::nullopt;
  return bytes;
}

}  // namespace vasko
