// Reads and changes single values of a stored block.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/util/bytes.h"

namespace vasko {

class JsonHelper;

class StreamAccess {
 public:
  // Null unless `block` holds compressed JSON text. It must outlive the object, which writes back into it.
  static std::unique_ptr<StreamAccess> Create(Bytes* block);

  // Flushes.
  ~StreamAccess();

  // Empty when the value is absent or no text.
  std::wstring GetString(const std::wstring& name) const;
  // True when the value reads back as given.
  bool SetString(const std::wstring& name, const std::wstring& value);
  // Ascending.
  std::vector<std::wstring> GetNames() const;

  // Rewrites the block if a value was set. A failure leaves the block as it was.
  void Flush();

 private:
  StreamAccess(Bytes* block, std::unique_ptr<JsonHelper> document);

  Bytes* block_;
  std::unique_ptr<JsonHelper> document_;
  bool modified_ = false;
};

}  // namespace vasko
