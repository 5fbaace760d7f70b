// The current user's binary values for one printer, kept in the registry.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/util/bytes.h"

namespace vasko {

class UserRegistoryStorage {
 public:
  // Null when a name is empty.
  static std::unique_ptr<UserRegistoryStorage> Create(const std::wstring& driver_name,
                                                      const std::wstring& printer_name,
                                                      const std::wstring& printer_folder_name);

  // When the registry lacks the value, reads the file fallback_folder\name.fallback_extension of the user's
  // driver folder instead.
  std::optional<Bytes> Read(const std::wstring& sub_key, const std::wstring& name,
                            const std::wstring& fallback_folder,
                            const std::wstring& fallback_extension) const;

  // Refuses an empty block, and anything from the account "system".
  bool Write(const std::wstring& sub_key, const std::wstring& name, ByteView bytes);

  // Leaves the fall-back file alone.
  bool DeleteValue(const std::wstring& sub_key, const std::wstring& name);

 private:
  UserRegistoryStorage(std::wstring driver_name, std::wstring printer_name, std::wstring printer_folder_name);

  std::wstring DriverKey() const;
  std::wstring ValueKey(const std::wstring& sub_key) const;
  bool KeepPrinterRecord() const;

  bool record_kept_ = false;
  std::wstring driver_name_;
  std::wstring printer_name_;
  std::wstring printer_folder_name_;
};

}  // namespace vasko
