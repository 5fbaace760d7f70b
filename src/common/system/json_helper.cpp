// A JSON document from a file or a block of bytes.
#include "common/system/json_helper.h"

#include "common/util/win32.h"

#include "common/system/file_access.h"
#include "common/util/guards.h"
#include "common/util/json_text.h"
#include "common/util/make_shared.h"

namespace vasko {
namespace {

constexpr char kBadAllocation[] = "Bad Allocation : JsonHelper.";

std::string_view TextUpToZero(ByteView bytes) {
  const std::string_view text = AsText(bytes);
  return text.substr(0, text.find('\0'));
}

}  // namespace

bool ReadTextFile(const FileAccess* access, const std::wstring& file_name, std::string& text) noexcept {
  return IgnoringErrors([&] {
    Bytes bytes;
    if (!access || file_name.empty() || !access->Read(file_name, bytes)) return false;
    text = TextUpToZero(bytes);
    return true;
  });
}

std::unique_ptr<JsonHelper> JsonHelper::Load(const FileAccess* access, const std::wstring& file_name) {
  std::string text;
  if (!ReadTextFile(access, file_name, text)) return nullptr;
  auto document = MakeUnique(new (std::nothrow) JsonHelper, kBadAllocation);
  return document->Parse(text, file_name) ? std::move(document) : nullptr;
}

std::unique_ptr<JsonHelper> JsonHelper::FromBytes(ByteView bytes, const std::wstring& name) noexcept {
  if (bytes.empty()) return nullptr;
  return IgnoringErrors([&] {
    auto document = MakeUnique(new (std::nothrow) JsonHelper, kBadAllocation);
    return document->Parse(TextUpToZero(bytes), name) ? std::move(document) : nullptr;
  });
}

bool JsonHelper::Parse(std::string_view text, const std::wstring& name) {
  std::wstring messages;
  if (text.empty() || ParseJson(text, value_, &messages)) return true;
  OutputDebugStringW(
      (L"Json File Parse error!\r\nFileName = " + name + L"\r\nMessage = " + messages + L"\r\n").c_str());
  return false;
}

}  // namespace vasko
