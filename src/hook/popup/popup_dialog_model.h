// What all popup dialogs of one print job share, and the modal run of each.
#pragma once

#include "common/util/win32.h"

#include <memory>
#include <string>

#include "common/system/dll_file.h"
#include "hook/popup/popup_dialog.h"
#include "screen/screen_params.h"

namespace vasko {

class PopupDialogModel {
 public:
  // Null when an argument is null, the printer has no name or no directory name, or anything fails.
  static std::unique_ptr<PopupDialogModel> Create(HINSTANCE module, CriticalSectionLock* lock,
                                                  PrinterHandleIF* printer, PrintDatabasesIF* databases);

  // The application's windows are disabled meanwhile, and enabled again however the run ends.
  PopupOutcome RunDialog(const std::wstring& popup) const;

 private:
  PopupDialogModel(CriticalSectionLock* lock, PrinterHandleIF* printer, PrintDatabasesIF* databases)
      : lock_(lock), printer_(printer), databases_(databases) {}

  bool Init(HINSTANCE module);
  bool IsRightToLeft() const;
  ScreenParams MakeScreenParams() const;

  CriticalSectionLock* const lock_;
  PrinterHandleIF* const printer_;
  PrintDatabasesIF* const databases_;
  std::shared_ptr<DriverInfo> driver_info_;
  std::shared_ptr<LocalStorage> local_storage_;
  std::shared_ptr<DIContainerRepository> repository_;
  std::shared_ptr<ComponentSet> component_set_;
  std::shared_ptr<StringFeatureValues> string_values_;
  // Provides the window class of formatted texts. Declared last, it is the first to go: the dialogs whose
  // windows needed it are gone by then.
  std::shared_ptr<DllFile> rich_edit_;
};

}  // namespace vasko
