// Carries out one print event: asks the job's questions, or clears away their answers.
#pragma once

#include "common/util/win32.h"

#include <memory>
#include <string>

#include "hook/popup/popups.h"

namespace vasko {

class JobValueStoreIF;
class PopupDialogModel;
class PopupItem;
class PrintDatabasesIF;
class PrinterHandleIF;
class VaskoStorageIF;
struct CriticalSectionLock;

class PopupController {
 public:
  PopupController(HINSTANCE module, CriticalSectionLock* lock, VaskoStorageIF* store)
      : module_(module), lock_(lock), store_(store) {}

  // True when at least one popup is switched on.
  bool Init(PrinterHandleIF* printer, PrintDatabasesIF* databases);
  // Whether the job, as it is now, calls for the popup. Any name that holds "popup_" and a kind will do.
  bool IsItemEnabled(const std::wstring& name) const;

  // False only when the user cancelled a popup. After any failure the job goes on, and nothing is saved.
  // The job's values are not touched before the document has started.
  bool RunStartDocPre(PrinterHandleIF* printer, PrintDatabasesIF* databases, JobValueStoreIF* job_values);
  // Always true.
  bool RunStartDocPost(PrinterHandleIF* printer, PrintDatabasesIF* databases, JobValueStoreIF* job_values);

 private:
  bool RunPopups(const PopupDialogModel& model);
  bool Is(const wchar_t* name, const wchar_t* value) const;
  bool UsesAuthentication() const;
  bool IsSignedOn() const;

  const HINSTANCE module_;
  CriticalSectionLock* const lock_;
  VaskoStorageIF* const store_;
  std::shared_ptr<PopupItem> item_;
  PopupNames enabled_popups_;
};

}  // namespace vasko
