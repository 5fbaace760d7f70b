// Gives each print event a store and a controller of its own.
#include "hook/popup/interface/qor_vasko.h"

#include <new>
#include <optional>

#include "common/host/borrowed.h"
#include "common/printer/printer_registry.h"
#include "common/util/guards.h"
#include "hook/popup/popup_controller.h"
#include "hook/popup/vasko_storage.h"

namespace vasko {

std::unique_ptr<QorVasko> QorVasko::Create(HINSTANCE module, CriticalSectionLock* lock,
                                           PrinterHandleIF* printer, std::wstring_view name) {
  if (!module || !lock || !printer || name.empty()) return nullptr;
  return std::unique_ptr<QorVasko>(new (std::nothrow) QorVasko(module, lock, printer));
}

template <class Run>
bool QorVasko::RunEvent(ValueProtectorIF* protector, Run run) const {
  // Outside the guard, where a processor fault cannot skip their destructors.
  std::unique_ptr<VaskoStorageIF> store;
  std::optional<PopupController> controller;
  return AtBoundary(true, [&] {
    store = CreateStore(protector);
    return !store || run(controller.emplace(module_, lock_, store.get()));
  });
}

bool QorVasko::OnStartDocPre(PrintDatabasesIF* databases, ValueProtectorIF* protector,
                             JobValueStoreIF* job_values) const {
  if (!databases || !protector) return true;
  return RunEvent(protector, [&](PopupController& popups) {
    return popups.RunStartDocPre(printer_, databases, job_values);
  });
}

bool QorVasko::OnStartDocPost(PrintDatabasesIF* databases, ValueProtectorIF* protector,
                              JobValueStoreIF* job_values) const {
  if (!databases || !protector || !job_values) return true;
  return RunEvent(protector, [&](PopupController& popups) {
    return popups.RunStartDocPost(printer_, databases, job_values);
  });
}

std::unique_ptr<VaskoStorageIF> QorVasko::CreateStore(ValueProtectorIF* protector) const {
  StorageContext context = {module_, lock_, protector};
  context.printer_name = CopyText(printer_->GetDsPrinterShortName());
  context.driver_name = CopyText(printer_->GetDriverName());
  context.directory_name = GetPrinterDirectoryName(printer_, lock_);
  return VaskoStorageFactory::Create(context, StorageKind::Registry);
}

}  // namespace vasko
