// The texts of a file's version resource, in its first language.
#pragma once

#include <memory>
#include <string>

#include "common/util/bytes.h"

namespace vasko {

class FileVersion {
 public:
  // Null when the file has no version resource or no translation. Lets only std::bad_alloc pass.
  static std::unique_ptr<FileVersion> Create(const std::wstring& path);

  // Empty when the file lacks the field.
  std::wstring GetString(const std::wstring& field) const;

 private:
  FileVersion() = default;

  bool LoadData(const std::wstring& path);
  bool LoadTranslation();

  Bytes data_;
  std::wstring translation_;  // Language and code page, four hexadecimal digits each.
};

}  // namespace vasko
