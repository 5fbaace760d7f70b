// One protected file for each value.
#include "hook/popup/vasko_file_storage.h"

#include "common/system/driver_folders.h"
#include "common/system/file_util.h"
#include "common/system/path_text.h"

namespace vasko {

bool VaskoFileStorage::Remove(const std::wstring& name) {
  return StaysInsideFolder(name + L".dat") && EnsureFolder() && FileUtil::Remove(PathOf(name));
}

bool VaskoFileStorage::EnsureFolder() {
  if (folder_.empty())
    folder_ = GetUserDriverFolder(context_.driver_name, kCommonFolderName, /*no_user=*/true);
  return !folder_.empty();
}

std::optional<Bytes> VaskoFileStorage::Read(const std::wstring& name) {
  Bytes stored;
  if (!EnsureFolder() || !FileUtil::Exists(PathOf(name)) || !FileUtil::Read(PathOf(name), stored)) {
    return std::nullopt;
  }
  return Unprotect(stored);
}

bool VaskoFileStorage::Write(const std::wstring& name, ByteView bytes) {
  if (!EnsureFolder()) return false;
  const auto stored = Protect(bytes);
  return stored && FileUtil::Write(PathOf(name), *stored);
}

}  // namespace vasko
