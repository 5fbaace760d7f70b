// Opening the printer with more rights than the host's own handle may have.
#pragma once

#include <functional>
#include <string>

#include "common/printer/printer_registry.h"

namespace vasko {

bool CanAdministerPrinter(const std::wstring& printer_name);

// Answers what `write` does with the printer's data; false when the printer cannot be opened for it.
bool WriteWithFullAccess(const std::wstring& printer_name,
                         const std::function<bool(const PrinterRegistry&)>& write);

}  // namespace vasko
