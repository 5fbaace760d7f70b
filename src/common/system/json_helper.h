// A JSON document from a file or a block of bytes. Syntax errors go to the debugger output.
#pragma once

#include <json/value.h>

#include <memory>
#include <string>
#include <string_view>

#include "common/util/bytes.h"

namespace vasko {

class FileAccess;

// The file's bytes up to the first zero. Never throws.
bool ReadTextFile(const FileAccess* access, const std::wstring& file_name, std::string& text) noexcept;

class JsonHelper {
 public:
  // Null when the file cannot be read or parsed. An empty file is a document whose value is null.
  static std::unique_ptr<JsonHelper> Load(const FileAccess* access, const std::wstring& file_name);
  // Parses up to the first zero byte. Null for no bytes and on every failure. `name` is for the message.
  static std::unique_ptr<JsonHelper> FromBytes(ByteView bytes, const std::wstring& name) noexcept;

  bool Parse(std::string_view text, const std::wstring& name);

  Json::Value& GetValue() { return value_; }
  const Json::Value& GetValue() const { return value_; }

 private:
  JsonHelper() = default;

  Json::Value value_;
};

}  // namespace vasko
