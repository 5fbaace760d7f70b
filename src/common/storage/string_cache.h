// Keeps a StringHash in a file that all printers and users of a driver share.
#pragma once

#include <cstdint>
#include <string>

#include "common/host/printer_handle_if.h"
#include "common/storage/string_hash.h"
#include "common/util/date_time.h"

namespace vasko {

// `stamp` is the time of whatever the table was built from: the file counts only while it carries that time.
class StringCache {
 public:
  StringCache(const std::wstring& file_name, PrinterHandleIF* printer);

  // False for a table that does not keep its order.
  bool Save(const StringHash& table, std::uint32_t buffer_size, const DateTime& stamp, bool check_identity,
            const std::wstring& identity) const;

  // Adds the file's pairs to the table: all of them, or none when the answer is false.
  bool Load(StringHash& table, const DateTime& stamp, const std::wstring& identity) const;

 private:
  std::wstring path_;
};

}  // namespace vasko
