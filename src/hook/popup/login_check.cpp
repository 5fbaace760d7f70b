// The choice of a credential check, and the check by a Windows logon.
#include "hook/popup/login_check.h"

#include <new>

#include "common/system/system_info.h"
#include "common/util/guards.h"
#include "common/util/make_shared.h"
#include "common/util/unique_handle.h"
#include "hook/popup/sspi_authentication_check.h"

namespace vasko {

bool LoginCheck(const std::wstring& user, const std::wstring& password) {
  if (user != GetCurrentUserName()) return false;
  const auto check = AuthenticationCheckIF::Create();
  return check && check->Check(user, password, GetCurrentUserDomain());
}

std::unique_ptr<AuthenticationCheckIF> AuthenticationCheckIF::Create() {
  OSVERSIONINFOW version = {};
  version.dwOSVersionInfoSize = sizeof(version);
  GetVersionExW(&version);
  if (version.dwMajorVersion < 5) return nullptr;
  // On Windows 2000, LogonUserW needs a privilege that users do not have.
  if (version.dwMajorVersion == 5 && version.dwMinorVersion == 0) return SSPIAuthenticationCheck::Create();
  return LogOnAuthenticationCheck::Create();
}

std::unique_ptr<LogOnAuthenticationCheck> LogOnAuthenticationCheck::Create() {
  return IgnoringErrors([] {
    return MakeUnique(new (std::nothrow) LogOnAuthenticationCheck,
                      "Bad Allocation : LogOnAuthenticationCheck.");
  });
}

bool LogOnAuthenticationCheck::Check(const std::wstring& user, const std::wstring& password,
                                     const std::wstring& domain) {
  UniqueKernelHandle token;
  return LogonUserW(user.c_str(), domain.c_str(), password.c_str(), LOGON32_LOGON_INTERACTIVE,
                    LOGON32_PROVIDER_DEFAULT, token.Put());
}

}  // namespace vasko
