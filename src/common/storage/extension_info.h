// What is known about the extensions that overlay a module's archive.
#pragma once

#include "common/util/win32.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/host/printer_handle_if.h"

namespace vasko {

// No driver declares an extension, so every module answers with none.
class ExtensionInfo {
 public:
  using Properties = std::map<std::wstring, std::wstring>;

  ExtensionInfo(HINSTANCE module, std::wstring kind) : module_(module), kind_(std::move(kind)) {}
  ExtensionInfo(HINSTANCE module, PrinterHandleIF* printer) : module_(module), printer_(printer) {}

  // In the order in which their overlays are merged.
  std::vector<std::wstring> GetNames() const { return names_; }

  // Empty for an unknown extension.
  Properties Get(const std::wstring& name) const {
    const auto found = properties_.find(name);
    return found == properties_.end() ? Properties() : found->second;
  }

 private:
  HINSTANCE module_;
  std::wstring kind_;
  PrinterHandleIF* printer_ = nullptr;
  std::map<std::wstring, Properties> properties_;
  std::vector<std::wstring> names_;
};

}  // namespace vasko
