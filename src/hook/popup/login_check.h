// Ties a job's login name and password to the Windows user who prints it.
#pragma once

#include <memory>
#include <string>

namespace vasko {

// True only for the name of the thread's own user, case included, with the password that Windows accepts.
bool LoginCheck(const std::wstring& user, const std::wstring& password);

class AuthenticationCheckIF {
 public:
  // The check that suits this version of Windows; null when there is none.
  static std::unique_ptr<AuthenticationCheckIF> Create();
  virtual ~AuthenticationCheckIF() = default;

  // Call it once.
  virtual bool Check(const std::wstring& user, const std::wstring& password, const std::wstring& domain) = 0;
};

// Logs the user on, and off again at once.
class LogOnAuthenticationCheck final : public AuthenticationCheckIF {
 public:
  static std::unique_ptr<LogOnAuthenticationCheck> Create();

  bool Check(const std::wstring& user, const std::wstring& password, const std::wstring& domain) override;
};

}  // namespace vasko
