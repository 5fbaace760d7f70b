// Packs the job's values that outlive it into one stored block.
#pragma once

#include "common/util/win32.h"

#include <memory>
#include <string>
#include <vector>

#include "common/host/databases.h"
#include "common/host/host_lock.h"
#include "common/host/printer_handle_if.h"
#include "common/storage/string_hash.h"
#include "common/util/bytes.h"

namespace vasko {

// The block is a compressed JSON object of value names and texts; StreamAccess reads it.
class Serialize {
 public:
  // Null when an argument is, or when the module archive puts no value in any category.
  static std::unique_ptr<Serialize> Create(HINSTANCE module, CriticalSectionLock* lock,
                                           PrinterHandleIF* printer, CapsDB* caps);

  // Replaces `block` by the current values of the category "jobcode". When the printer has no such feature,
  // `block` stays as it is and the answer is whether it holds anything.
  bool Write(Bytes& block) const;

 private:
  explicit Serialize(CapsDB* caps) : caps_(caps) {}

  bool LoadCategories(HINSTANCE module, CriticalSectionLock* lock, PrinterHandleIF* printer);
  bool IsJobCode(const std::wstring& name) const;
  std::wstring FormatValues(const std::vector<std::wstring>& names) const;

  CapsDB* caps_;
  StringHash categories_{/*keep_order=*/true};
};

}  // namespace vasko
