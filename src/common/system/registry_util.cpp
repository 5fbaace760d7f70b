// Registry access over keys that are open for one call.
#include "common/system/registry_util.h"

#include <cstring>

#include "common/util/unique_handle.h"

namespace vasko::RegistryUtil {
namespace {

UniqueKey OpenKey(HKEY root, const std::wstring& sub_key, REGSAM access) {
  HKEY key = nullptr;
  if (sub_key.empty() || RegOpenKeyExW(root, sub_key.c_str(), 0, access, &key) != ERROR_SUCCESS) return {};
  return UniqueKey(key);
}

std::optional<Bytes> ReadValue(HKEY root, const std::wstring& sub_key, const std::wstring& name,
                               DWORD wanted_type) {
  const UniqueKey key = OpenKey(root, sub_key, KEY_READ);
  if (!key) return std::nullopt;

  DWORD type = REG_NONE;
  DWORD size = 0;
  const auto query = [&](BYTE* buffer) {
    return RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type, buffer, &size) == ERROR_SUCCESS &&
           type == wanted_type && size > 0;
  };
  if (!query(nullptr)) return std::nullopt;
  Bytes data(size);
  if (!query(data.data())) return std::nullopt;
  data.resize(size);  // Another process may have written a shorter value meanwhile.
  return data;
}

bool WriteValue(HKEY root, const std::wstring& sub_key, const std::wstring& name, DWORD type,
                const void* data, DWORD size, DWORD options) {
  UniqueKey key;
  return !sub_key.empty() &&
         RegCreateKeyExW(root, sub_key.c_str(), 0, nullptr, options, KEY_ALL_ACCESS, nullptr, key.Put(),
                         nullptr) == ERROR_SUCCESS &&
         RegSetValueExW(key.Get(), name.c_str(), 0, type, static_cast<const BYTE*>(data), size) ==
             ERROR_SUCCESS;
}

// Calls `get_name(index, buffer, &length)` until it fails, and answers its last status.
template <class GetName>
LSTATUS CollectNames(DWORD longest, std::vector<std::wstring>& names, GetName get_name) {
  std::vector<wchar_t> buffer(2 * longest + 2);
  for (DWORD index = 0;; ++index) {
    DWORD length = buffer.size();
    if (const LSTATUS status = get_name(index, buffer.data(), &length); status != ERROR_SUCCESS)
      return status;
    names.emplace_back(buffer.data(), length);
  }
}

}  // namespace

std::optional<DWORD> ReadDword(HKEY root, const std::wstring& sub_key, const std::wstring& name) {
  const auto data = ReadValue(root, sub_key, name, REG_DWORD);
  if (!data || data->size() > sizeof(DWORD)) return std::nullopt;
  DWORD value = 0;
  std::memcpy(&value, data->data(), data->size());
  return value;
}

std::optional<std::wstring> ReadString(HKEY root, const std::wstring& sub_key, const std::wstring& name) {
  const auto data = ReadValue(root, sub_key, name, REG_SZ);
  if (!data) return std::nullopt;
  std::vector<wchar_t> text(data->size() / sizeof(wchar_t) + 2);
  std::memcpy(text.data(), data->data(), data->size());
  return text.data();
}

std::optional<Bytes> ReadBinary(HKEY root, const std::wstring& sub_key, const std::wstring& name) {
  return ReadValue(root, sub_key, name, REG_BINARY);
}

bool WriteDword(HKEY root, const std::wstring& sub_key, const std::wstring& name, DWORD value,
                DWORD options) {
  return WriteValue(root, sub_key, name, REG_DWORD, &value, sizeof(value), options);
}

bool WriteString(HKEY root, const std::wstring& sub_key, const std::wstring& name, const std::wstring& value,
                 DWORD options) {
  // RegSetValueExW looks behind the given size, and stores a NUL that it finds there.
  const std::wstring unterminated = value + L' ';
  return WriteValue(root, sub_key, name, REG_SZ, unterminated.data(), value.size() * sizeof(wchar_t),
                    options);
}

bool WriteBinary(HKEY root, const std::wstring& sub_key, const std::wstring& name, ByteView value,
                 DWORD options) {
  return !value.empty() && WriteValue(root, sub_key, name, REG_BINARY, value.data(), value.size(), options);
}

std::vector<std::wstring> EnumValueNames(HKEY root, const std::wstring& sub_key) {
  const UniqueKey key = OpenKey(root, sub_key, KEY_READ);
  DWORD longest = 0;
  if (!key || RegQueryInfoKeyW(key.Get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               &longest, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
    return {};
  }
  std::vector<std::wstring> names;
  CollectNames(longest, names, [&](DWORD index, wchar_t* name, DWORD* length) {
    return RegEnumValueW(key.Get(), index, name, length, nullptr, nullptr, nullptr, nullptr);
  });
  return names;
}

bool DeleteValue(HKEY root, const std::wstring& sub_key, const std::wstring& name) {
  const UniqueKey key = OpenKey(root, sub_key, KEY_WRITE);
  return key && RegDeleteValueW(key.Get(), name.c_str()) == ERROR_SUCCESS;
}

bool DeleteKey(HKEY root, const std::wstring& sub_key) {
  return !sub_key.empty() && RegDeleteKeyW(root, sub_key.c_str()) == ERROR_SUCCESS;
}

bool DeleteKeyTree(HKEY root, const std::wstring& sub_key) {
  const UniqueKey key = OpenKey(root, sub_key, KEY_ALL_ACCESS);
  DWORD longest = 0;
  if (!key || RegQueryInfoKeyW(key.Get(), nullptr, nullptr, nullptr, nullptr, &longest, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  // All names first: deleting a key shifts the indexes of the others.
  std::vector<std::wstring> names;
  const LSTATUS ending = CollectNames(longest, names, [&](DWORD index, wchar_t* name, DWORD* length) {
    return RegEnumKeyExW(key.Get(), index, name, length, nullptr, nullptr, nullptr, nullptr);
  });
  for (const std::wstring& name : names) DeleteKeyTree(root, sub_key + L'\\' + name);
  return ending == ERROR_NO_MORE_ITEMS && DeleteKey(root, sub_key);
}

bool IsSameName(const std::wstring& first, const std::wstring& second) {
  return CompareStringOrdinal(first.c_str(), -1, second.c_str(), -1, TRUE) == CSTR_EQUAL;
}

}  // namespace vasko::RegistryUtil
