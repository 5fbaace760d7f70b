// How the layers of the local storage name their documents and parse them.
#include "common/storage/documents.h"

#include "common/util/win32.h"

#include "common/system/path_text.h"
#include "common/util/json_text.h"

namespace vasko {

std::wstring AddJsonExtension(const std::wstring& name) {
  return name.find(L'.') == std::wstring::npos ? name + L".json" : name;
}

std::wstring MakeFolderPath(const std::wstring& folder) {
  return EnsureTrailingChar(ReplaceSeparators(folder, L'\\'), L'\\');
}

std::wstring RelativeFilePath(const std::wstring& folder, const std::wstring& name) {
  return MakeFolderPath(folder) + AddJsonExtension(name);
}

std::wstring DocumentKey(const std::wstring& folder, const std::wstring& name) {
  return folder + L'/' + AddJsonExtension(name);
}

void ShowJsonSyntaxError(const std::wstring& path, const std::wstring& messages) {
  MessageBoxW(nullptr, (path + L"\n\n" + messages).c_str(), L"JSON Syntax Error",
              MB_OK | MB_ICONWARNING | MB_TOPMOST);
}

std::optional<Json::Value> ParseDocument(ByteView bytes, const std::wstring& path,
                                         const SyntaxErrorHandler& on_error) {
  const std::string_view text = AsText(bytes);
  Json::Value document;
  std::wstring messages;
  if (ParseJson(text.substr(0, text.find('\0')), document, &messages)) return document;
  if (on_error) on_error(path, messages);
  return std::nullopt;
}

}  // namespace vasko
