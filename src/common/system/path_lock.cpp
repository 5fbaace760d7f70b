// Named mutexes in the machine-wide namespace, one for each path.
#include "common/system/path_lock.h"

#include "common/system/path_text.h"
#include "common/system/security_descriptor.h"

namespace vasko {

UniqueKernelHandle FileUtil::OpenPathMutex(const std::wstring& name) {
  const AccessList everyone = {{SecurityAceSpec::Kind::Everyone, true, GENERIC_ALL}};
  return UniqueKernelHandle(
      CreateMutexW(SecurityAttributes(&everyone).Get(), FALSE, (L"Global\\" + name).c_str()));
}

PathLock::PathLock(const std::wstring& path)
    : mutex_(FileUtil::OpenPathMutex(ReplaceSeparators(path, L'/'))) {
  // A mutex that a dead process abandoned counts as acquired.
  if (mutex_ && WaitForSingleObject(mutex_.Get(), INFINITE) == WAIT_FAILED) mutex_.Reset();
}

PathLock::~PathLock() {
  if (mutex_) ReleaseMutex(mutex_.Get());
}

}  // namespace vasko
