// The plug-in repository: an archive of files that must lie on disk before they can be used.
#pragma once

#include "common/util/win32.h"

#include <memory>
#include <string>

#include "common/host/host_lock.h"
#include "common/host/printer_handle_if.h"

namespace vasko {

class LocalStorage;

// The folder for an archive's libraries: its tag in lower case, and for the plug-in repository its time stamp
// too, so that a new repository never has to replace a library that some process has loaded.
std::wstring MapArchiveFolderName(HINSTANCE module, const std::wstring& name);

class ModuleArchive {
 public:
  ModuleArchive(CriticalSectionLock* lock, HINSTANCE module, PrinterHandleIF* printer,
                std::wstring archive_path, std::wstring tag);

  // Over the plug-in repository that the module's client ini names.
  ModuleArchive(CriticalSectionLock* lock, HINSTANCE module, PrinterHandleIF* printer);

  // Does nothing without a lock or a printer, or when the archive is open.
  void Open();

  // Writes an entry out, unless the file is there and as old as the archive, and answers its path. The file
  // is named `target`, or like the entry when that is empty. An empty answer means that it is not available.
  std::wstring Extract(const std::wstring& folder, const std::wstring& entry,
                       const std::wstring& target = {});

 private:
  CriticalSectionLock* lock_;
  HINSTANCE module_;
  PrinterHandleIF* printer_;
  std::wstring archive_path_;
  std::wstring tag_;
  std::wstring shared_folder_;
  std::wstring library_folder_;
  std::shared_ptr<LocalStorage> storage_;
};

}  // namespace vasko
