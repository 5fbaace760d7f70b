// What Windows knows of its folders, the process and the user. A failure gives an empty text or false.
#pragma once

#include <string>

namespace vasko {

// These have no trailing separator.
std::wstring GetSystemFolder();
std::wstring GetCommonAppDataFolder();
std::wstring GetDesktopFolder();
std::wstring GetDocumentsFolder();
// The spooler's folder of version-3 drivers.
std::wstring GetPrinterDriverFolder();

// The executable's name, without its folder.
std::wstring GetProcessFileName();

// Of the user whom the thread impersonates, else of the process's user. The thread's token is left alone.
std::wstring GetCurrentUserName();
std::wstring GetCurrentUserDomain();

bool IsThreadImpersonating();
bool IsIEProtectedModeProcess();

}  // namespace vasko
