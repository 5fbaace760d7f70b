// Reads a version resource.
#include "common/system/file_version.h"

#include "common/util/win32.h"

#include <cwchar>

#include "common/util/guards.h"

namespace vasko {

std::unique_ptr<FileVersion> FileVersion::Create(const std::wstring& path) {
  return PassingOnlyBadAlloc([&] {
    std::unique_ptr<FileVersion> version(new FileVersion);
    if (!IgnoringErrors([&] { return version->LoadData(path); }) || !version->LoadTranslation())
      version.reset();
    return version;
  });
}

std::wstring FileVersion::GetString(const std::wstring& field) const {
  if (field.empty()) return {};
  return IgnoringErrors([&] {
    const std::wstring query = L"\\StringFileInfo\\" + translation_ + L'\\' + field;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data_.data(), query.c_str(), &value, &length) || length == 0) return std::wstring();
    const auto* text = static_cast<const wchar_t*>(value);
    return std::wstring(text, wcsnlen(text, length));
  });
}

bool FileVersion::LoadData(const std::wstring& path) {
  data_.resize(GetFileVersionInfoSizeW(path.c_str(), nullptr));
  return !data_.empty() && GetFileVersionInfoW(path.c_str(), 0, data_.size(), data_.data());
}

bool FileVersion::LoadTranslation() {
  void* value = nullptr;
  UINT size = 0;
  if (!VerQueryValueW(data_.data(), L"\\VarFileInfo\\Translation", &value, &size) ||
      size < 2 * sizeof(WORD)) {
    return false;
  }
  const auto* words = static_cast<const WORD*>(value);
  wchar_t digits[9];
  wsprintfW(digits, L"%04x%04x", words[0], words[1]);
  translation_ = digits;
  return true;
}

}  // namespace vasko
