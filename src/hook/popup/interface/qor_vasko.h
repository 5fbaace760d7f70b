// The hook object that the host holds for one printer.
#pragma once

#include "common/util/win32.h"

#include <memory>
#include <string_view>

namespace vasko {

class JobValueStoreIF;
class PrintDatabasesIF;
class PrinterHandleIF;
class ValueProtectorIF;
class VaskoStorageIF;
struct CriticalSectionLock;

// No event changes it, so several threads may deliver events at once.
class QorVasko {
 public:
  // Null when an argument is null or the name is empty.
  static std::unique_ptr<QorVasko> Create(HINSTANCE module, CriticalSectionLock* lock,
                                          PrinterHandleIF* printer, std::wstring_view name);

  // Both answer whether the job goes on. A fault never cancels a print job; only the user does.
  bool OnStartDocPre(PrintDatabasesIF* databases, ValueProtectorIF* protector,
                     JobValueStoreIF* job_values) const;
  bool OnStartDocPost(PrintDatabasesIF* databases, ValueProtectorIF* protector,
                      JobValueStoreIF* job_values) const;

 private:
  QorVasko(HINSTANCE module, CriticalSectionLock* lock, PrinterHandleIF* printer)
      : module_(module), lock_(lock), printer_(printer) {}

  template <class Run>
  bool RunEvent(ValueProtectorIF* protector, Run run) const;
  std::unique_ptr<VaskoStorageIF> CreateStore(ValueProtectorIF* protector) const;

  const HINSTANCE module_;
  CriticalSectionLock* const lock_;
  PrinterHandleIF* const printer_;
};

}  // namespace vasko
