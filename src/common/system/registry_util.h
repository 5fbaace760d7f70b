// Single registry values and keys. Every call opens and closes its own key, and refuses an empty sub-key.
#pragma once

#include "common/util/win32.h"

#include <optional>
#include <string>
#include <vector>

#include "common/util/bytes.h"

namespace vasko::RegistryUtil {

// A value of another type, and a string or binary value of size 0, read as nothing.
std::optional<DWORD> ReadDword(HKEY root, const std::wstring& sub_key, const std::wstring& name);
std::optional<std::wstring> ReadString(HKEY root, const std::wstring& sub_key, const std::wstring& name);
std::optional<Bytes> ReadBinary(HKEY root, const std::wstring& sub_key, const std::wstring& name);

// The writers create missing keys, with the options of RegCreateKeyExW.
bool WriteDword(HKEY root, const std::wstring& sub_key, const std::wstring& name, DWORD value,
                DWORD options = REG_OPTION_NON_VOLATILE);
// Stores no terminating NUL.
bool WriteString(HKEY root, const std::wstring& sub_key, const std::wstring& name, const std::wstring& value,
                 DWORD options = REG_OPTION_NON_VOLATILE);
// Refuses an empty block, and then creates no key.
bool WriteBinary(HKEY root, const std::wstring& sub_key, const std::wstring& name, ByteView value,
                 DWORD options = REG_OPTION_NON_VOLATILE);

// Empty when the key has no values or cannot be read.
std::vector<std::wstring> EnumValueNames(HKEY root, const std::wstring& sub_key);

bool DeleteValue(HKEY root, const std::wstring& sub_key, const std::wstring& name);
// Only for a key without sub-keys.
bool DeleteKey(HKEY root, const std::wstring& sub_key);
bool DeleteKeyTree(HKEY root, const std::wstring& sub_key);

// Whether the registry takes the two texts for one key or value name.
bool IsSameName(const std::wstring& first, const std::wstring& second);

}  // namespace vasko::RegistryUtil
