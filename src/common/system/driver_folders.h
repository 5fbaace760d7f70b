// The names of the driver's folders. Each ends in '\'; none is created here.
#pragma once

#include <string>
#include <string_view>

namespace vasko {

// Stands for a printer's folder name where data is shared by all printers.
inline constexpr wchar_t kCommonFolderName[] = L"_common";

// Writes each character that a file name cannot hold as '_' and two hexadecimal digits.
std::wstring EscapeFileName(std::wstring_view text);

// Below the spooler's driver folder.
std::wstring GetDriverDataFolder(const std::wstring& name);

// Below the common application-data folder: `first`, `second` and, unless `no_user`, the user's name.
// An empty `first` or `second` ends the path there.
std::wstring GetUserDriverFolder(const std::wstring& first, const std::wstring& second, bool no_user);

}  // namespace vasko
