// The spooler's way of answering data of unknown size: one call for the size, one for the data.
#pragma once

#include "common/util/win32.h"

#include <optional>
#include <string_view>

#include "common/util/bytes.h"

namespace vasko {

// `call(buffer, size, &needed)` answers whether the spooler succeeded. Data of size 0 counts as a failure.
template <class Call>
std::optional<Bytes> QuerySized(Call call) {
  DWORD needed = 0;
  call(nullptr, 0, &needed);
  if (needed == 0) return std::nullopt;
  Bytes data(needed);
  if (!call(data.data(), data.size(), &needed)) return std::nullopt;
  return data;
}

// All whole characters of a value, NULs included. Nothing says that a stored text ends with one.
inline std::wstring_view AsWideText(ByteView data) {
  return {reinterpret_cast<const wchar_t*>(data.data()), data.size() / sizeof(wchar_t)};
}

inline std::wstring_view UpToNul(std::wstring_view text) { return text.substr(0, text.find(L'\0')); }

}  // namespace vasko
