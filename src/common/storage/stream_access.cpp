// Reads and changes single values of a stored block.
#include "common/storage/stream_access.h"

#include <new>
#include <utility>

#include "common/storage/compression.h"
#include "common/system/json_helper.h"
#include "common/util/guards.h"
#include "common/util/json_access.h"
#include "common/util/json_text.h"
#include "common/util/make_shared.h"

namespace vasko {

std::unique_ptr<StreamAccess> StreamAccess::Create(Bytes* block) {
  return IgnoringErrors([&]() -> std::unique_ptr<StreamAccess> {
    const auto text = block ? DecompressBytes(*block) : std::nullopt;
    auto document = text ? JsonHelper::FromBytes(*text, {}) : nullptr;
    if (!document) return nullptr;
    return MakeUnique(new (std::nothrow) StreamAccess(block, std::move(document)),
                      "Bad Allocation : StreamAccess.");
  });
}

StreamAccess::StreamAccess(Bytes* block, std::unique_ptr<JsonHelper> document)
    : block_(block), document_(std::move(document)) {}

StreamAccess::~StreamAccess() { Flush(); }

std::wstring StreamAccess::GetString(const std::wstring& name) const {
  if (name.empty()) return {};
  return IgnoringErrors([&] { return JsonMemberText(document_->GetValue(), name); });
}

bool StreamAccess::SetString(const std::wstring& name, const std::wstring& value) {
  if (name.empty()) return false;
  return IgnoringErrors([&] {
    const std::wstring path = L'.' + name;
    JsonSetString(document_->GetValue(), path, value);
    modified_ = true;
    return JsonGetString(document_->GetValue(), path) == value;
  });
}

std::vector<std::wstring> StreamAccess::GetNames() const {
  return IgnoringErrors([&] { return JsonGetMemberNames(document_->GetValue(), L"."); });
}

void StreamAccess::Flush() {
  if (!modified_) return;
  IgnoringErrors([&] {
    if (auto block = CompressBytes(AsBytes(WriteCompactJson(document_->GetValue()))))
      *block_ = std::move(*block);
  });
}

}  // namespace vasko
