// The places where presets are kept.
#pragma once

#include <memory>
#include <string>

#include "screen/presets/storage.h"

namespace vasko {
class LocalStorage;
class PrinterRegistry;
}  // namespace vasko

namespace vasko::Shortcut {

// A null `registry` stands for a printer without data.

// Read-only: the printer data "factory_shortcut::NAME", else "gui/shortcut/NAME.json" of the module archive.
std::shared_ptr<Storage> MakeFactoryStorage(const std::shared_ptr<Auth>& auth,
                                            const std::shared_ptr<LocalStorage>& local_storage,
                                            const std::shared_ptr<PrinterRegistry>& registry,
                                            const std::wstring& printer_name);

// The printer data "shared_shortcut::NAME".
std::shared_ptr<Storage> MakeSharedStorage(const std::shared_ptr<Auth>& auth,
                                           const std::shared_ptr<PrinterRegistry>& registry,
                                           const std::wstring& printer_name);

// The user's registry for the repository "currentuser". For any other, "gui\shortcut\NAME.json" in the user's
// folder, to which a document that is still in the registry moves when it is saved.
std::shared_ptr<Storage> MakePersonalStorage(const std::shared_ptr<Auth>& auth,
                                             const std::shared_ptr<LocalStorage>& local_storage,
                                             const std::wstring& repository, const std::wstring& driver_name,
                                             const std::wstring& printer_name,
                                             const std::shared_ptr<PrinterRegistry>& registry);

}  // namespace vasko::Shortcut
