// The report for support staff: the system, the driver and its files, and the value of every feature.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screen/screen_params.h"

namespace vasko {

class ScreenModel;
struct FeatureRecord;

// The report is UTF-8 without a BOM, and its layout is fixed. Any part may be null, which leaves out what
// would have come from it.
class DriverInfoWriter {
 public:
  DriverInfoWriter(PrinterHandleIF* driver, PrintDatabasesIF* databases, CriticalSectionLock* host_lock,
                   std::shared_ptr<DriverInfo> driver_info, std::shared_ptr<ScreenModel> model,
                   std::shared_ptr<LocalStorage> local_storage);

  // A failed write is not reported.
  void Write(const std::wstring& path) const;

 private:
  void WriteConfiguration(std::wstring& text) const;
  void WriteDriverFiles(std::wstring& text) const;
  std::vector<std::wstring> GetPublicFeatureNames() const;
  void WriteEntries(std::wstring& text, const std::vector<std::wstring>& names) const;
  void WriteEntry(std::wstring& text, const FeatureRecord& record, const std::wstring& name) const;
  void WriteTable(std::wstring& text, const std::wstring& columns, const std::wstring& value) const;

  // The wording of a key, less the colon of a label and what follows it.
  std::wstring DisplayText(const std::wstring& key) const;
  // That of "owner_value", else that of the value alone.
  std::wstring ValueText(const std::wstring& owner, const std::wstring& value) const;
  static std::wstring FormatNameAndText(const std::wstring& name, const std::wstring& text);

  PrinterHandleIF* driver_;
  PrintDatabasesIF* databases_;
  CriticalSectionLock* host_lock_;
  std::shared_ptr<DriverInfo> driver_info_;
  std::shared_ptr<ScreenModel> model_;
  std::shared_ptr<LocalStorage> local_storage_;
};

}  // namespace vasko
