// The machine-wide lock that serialises access to one path between all processes and users.
#pragma once

#include <string>

#include "common/util/unique_handle.h"

namespace vasko {

namespace FileUtil {
// The mutex "Global\" + name, which everyone may open. `name` is a path written with '/'.
UniqueKernelHandle OpenPathMutex(const std::wstring& name);
}  // namespace FileUtil

// Waits for a path's mutex, without time-out, and holds it for the length of a scope.
// The path counts as text: only '/' and '\' are taken as the same.
class [[nodiscard]] PathLock {
 public:
  explicit PathLock(const std::wstring& path);
  ~PathLock();
  PathLock(const PathLock&) = delete;
  PathLock& operator=(const PathLock&) = delete;

  // False when the mutex could not be had.
  explicit operator bool() const { return static_cast<bool>(mutex_); }

 private:
  UniqueKernelHandle mutex_;
};

}  // namespace vasko
