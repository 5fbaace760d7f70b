// What a screen needs to find its resources: the plug-in repository, the wordings and the local storage.
#pragma once

#include "common/util/win32.h"

#include <memory>
#include <utility>

#include "common/host/databases.h"
#include "common/storage/module_archive.h"

namespace vasko {

class LocalStorage;

class ResourceLocator {
 public:
  ResourceLocator(HINSTANCE module, CriticalSectionLock* lock, PrinterHandleIF* printer,
                  PrintDatabasesIF* databases, std::shared_ptr<LocalStorage> storage, HWND window)
      : module_(module),
        archive_(lock, module, printer),
        databases_(databases),
        storage_(std::move(storage)),
        window_(window) {}

  HINSTANCE Module() const { return module_; }
  ModuleArchive& Archive() { return archive_; }
  // The last three may be null.
  PrintDatabasesIF* Databases() const { return databases_; }
  LocalStorage* Storage() const { return storage_.get(); }
  HWND Window() const { return window_; }

 private:
  HINSTANCE module_;
  ModuleArchive archive_;
  PrintDatabasesIF* databases_;
  std::shared_ptr<LocalStorage> storage_;
  HWND window_;
};

}  // namespace vasko
