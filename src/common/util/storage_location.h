// The short texts by which layouts, presets and scripts name the place where a value lives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vasko {

enum class LocationKind : std::uint32_t {
  LocalDocument = 0,  // local:[folder/]name              parts: folder, name
  LocalValue = 1,     // local:[folder/]name?path=path    parts: folder, name
  Temporary = 2,      // temp:path                        no parts
  Layout = 3,         // layout:name?path=path            parts: name, ""
  LayoutModule = 4,   // layout:name/module?path=path     parts: name, module
  None = 6,           // no location: no parts, and the path is left alone
};

struct StorageLocation {
  std::wstring folder;
  std::wstring name;
  std::wstring path;
};

LocationKind ParseStorageLocation(std::wstring_view text, std::vector<std::wstring>& parts,
                                  std::wstring& path) noexcept;

bool IsStorageLocation(std::wstring_view text) noexcept;

// All empty unless the text is a "local:" location.
StorageLocation ParseLocalLocation(std::wstring_view text) noexcept;

// What a getter hands back when its location holds nothing.
inline void ResetValue(bool& value) { value = false; }
inline void ResetValue(std::wstring& value) { value.clear(); }

}  // namespace vasko
