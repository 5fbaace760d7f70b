// How the layers of the local storage name their documents and parse them.
#pragma once

#include <json/value.h>

#include <functional>
#include <optional>
#include <string>

#include "common/util/bytes.h"

namespace vasko {

// Appends ".json" to a name without a dot.
std::wstring AddJsonExtension(const std::wstring& name);
// The folder written with backslashes and, unless it is empty, ending in one.
std::wstring MakeFolderPath(const std::wstring& folder);
// Where a file lies below the root of its layer.
std::wstring RelativeFilePath(const std::wstring& folder, const std::wstring& name);
// What a loaded document is remembered by. The folder counts as written.
std::wstring DocumentKey(const std::wstring& folder, const std::wstring& name);

using SyntaxErrorHandler = std::function<void(const std::wstring& path, const std::wstring& messages)>;

void ShowJsonSyntaxError(const std::wstring& path, const std::wstring& messages);

// Parses the bytes up to the first zero. An empty text is a syntax error. `on_error` may be empty.
std::optional<Json::Value> ParseDocument(ByteView bytes, const std::wstring& path,
                                         const SyntaxErrorHandler& on_error);

}  // namespace vasko
