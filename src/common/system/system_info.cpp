// Queries of the system's folders, the process and the thread's token.
#include "common/system/system_info.h"

#include "common/util/win32.h"

#include <lmcons.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <winspool.h>

#include <iterator>

#include "common/system/dll_file.h"
#include "common/system/module_path.h"
#include "common/util/bytes.h"
#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "common/util/text.h"
#include "common/util/unique_handle.h"

namespace vasko {
namespace {

std::wstring TextIf(bool succeeded, const wchar_t* text) {
  return succeeded ? IgnoringErrors([&] { return std::wstring(text); }) : std::wstring();
}

std::wstring SpecialFolder(int id, bool create) {
  wchar_t folder[MAX_PATH] = {};
  return TextIf(SHGetSpecialFolderPathW(nullptr, folder, id, create), folder);
}

UniqueKernelHandle OpenOwnThreadToken(DWORD access) {
  HANDLE token = nullptr;
  return UniqueKernelHandle(OpenThreadToken(GetCurrentThread(), access, FALSE, &token) ? token : nullptr);
}

// The TOKEN_USER of the thread, else of the process; empty on failure.
Bytes QueryTokenUser() {
  UniqueKernelHandle token = OpenOwnThreadToken(TOKEN_QUERY);
  if (!token && !OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put())) return {};
  DWORD size = 0;
  GetTokenInformation(token.Get(), TokenUser, nullptr, 0, &size);
  Bytes user(size);
  if (!GetTokenInformation(token.Get(), TokenUser, user.data(), size, &size)) return {};
  return user;
}

std::wstring DomainOf(PSID sid) {
  DWORD name_length = 0;
  DWORD domain_length = 0;
  SID_NAME_USE use;
  LookupAccountSidW(nullptr, sid, nullptr, &name_length, nullptr, &domain_length, &use);
  if (name_length == 0 || domain_length == 0) return {};
  std::wstring name(name_length, L'\0');
  std::wstring domain(domain_length, L'\0');
  return TextIf(
      LookupAccountSidW(nullptr, sid, name.data(), &name_length, domain.data(), &domain_length, &use),
      domain.c_str());
}

}  // namespace

std::wstring GetSystemFolder() {
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  return TextIf(length > 0 && length < MAX_PATH, folder);
}

std::wstring GetCommonAppDataFolder() { return SpecialFolder(CSIDL_COMMON_APPDATA, /*create=*/true); }

std::wstring GetDesktopFolder() { return SpecialFolder(CSIDL_DESKTOP, /*create=*/false); }

std::wstring GetDocumentsFolder() { return SpecialFolder(CSIDL_PERSONAL, /*create=*/false); }

std::wstring GetPrinterDriverFolder() {
  wchar_t folder[MAX_PATH + 3] = {};
  DWORD needed = 0;
  const bool found = GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder),
                                                sizeof(folder), &needed);
  return TextIf(found && PathAppendW(folder, L"3"), folder);
}

std::wstring GetProcessFileName() { return ModulePath::FileName(nullptr); }

std::wstring GetCurrentUserName() {
  wchar_t name[UNLEN + 1] = {};
  DWORD length = std::size(name);
  return TextIf(GetUserNameW(name, &length), name);
}

std::wstring GetCurrentUserDomain() {
  return IgnoringErrors([] {
    const Bytes user = QueryTokenUser();
    return user.empty() ? std::wstring()
                        : DomainOf(reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid);
  });
}

bool IsThreadImpersonating() {
  const UniqueKernelHandle token = OpenOwnThreadToken(TOKEN_QUERY | TOKEN_IMPERSONATE | TOKEN_DUPLICATE);
  if (!token) return false;
  TOKEN_TYPE type = TokenImpersonation;  // Stands when the query fails: the thread does have a token.
  DWORD size = 0;
  GetTokenInformation(token.Get(), TokenType, &type, sizeof(type), &size);
  return type == TokenImpersonation;
}

bool IsIEProtectedModeProcess() {
  return IgnoringErrors([] {
    if (ToLower(GetProcessFileName()) != L"iexplore.exe") return false;
    const std::wstring path = GetSystemFolder() + L"\\ieframe.dll";
    const auto browser = OrThrow(DllFile::Create(path.c_str(), /*defer=*/true), "Bad Allocation : DllFile.");
    const auto ask = browser->GetProc<HRESULT(WINAPI*)(BOOL*)>("IEIsProtectedModeProcess");
    BOOL is_protected = FALSE;
    return ask && TrappingFaults([&] { return ask(&is_protected); }) == S_OK && is_protected == TRUE;
  });
}

}  // namespace vasko
