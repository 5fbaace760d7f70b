// Both credential checks, against stand-ins that know one password.
#include "hook/popup/login_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "common/system/system_info.h"
#include "hook/popup/sspi_authentication_check.h"
#include "tests/support/swapped_import.h"

namespace vasko {
namespace {

// An NTLM package whose messages are "hello", "challenge", and the identity as the answer.
struct Ntlm {
  static constexpr ULONG kMaxToken = 512;

  static std::wstring Read(SecBufferDesc* token) {
    return {static_cast<wchar_t*>(token->pBuffers->pvBuffer), token->pBuffers->cbBuffer / sizeof(wchar_t)};
  }
  static void Write(SecBufferDesc* token, const std::wstring& text) {
    ASSERT_EQ(token->pBuffers->cbBuffer, kMaxToken);
    token->pBuffers->cbBuffer = text.size() * sizeof(wchar_t);
    std::memcpy(token->pBuffers->pvBuffer, text.data(), token->pBuffers->cbBuffer);
  }
  static void Open(SecHandle* handle) {
    if (!std::exchange(handle->dwLower, 1)) ++held;
  }

  static SECURITY_STATUS WINAPI Query(wchar_t*, SecPkgInfoW** info) {
    ++held;
    *info = new SecPkgInfoW{0, 1, 0, kMaxToken, nullptr, nullptr};
    return SEC_E_OK;
  }
  static SECURITY_STATUS WINAPI FreeBuffer(SecPkgInfoW* info) {
    --held;
    delete info;
    return SEC_E_OK;
  }
  static SECURITY_STATUS WINAPI Acquire(void*, wchar_t*, ULONG use, void*, SEC_WINNT_AUTH_IDENTITY_W* who,
                                        void*, void*, CredHandle* credentials, void*) {
    if (use == SECPKG_CRED_OUTBOUND) {
      identity = std::wstring(who->Domain, who->Domain + who->DomainLength) + L'/' +
                 std::wstring(who->User, who->User + who->UserLength) + L'/' +
                 std::wstring(who->Password, who->Password + who->PasswordLength);
    }
    Open(credentials);
    return SEC_E_OK;
  }
  static SECURITY_STATUS WINAPI Initialize(void*, CtxtHandle* so_far, void*, ULONG, ULONG, ULONG,
                                           SecBufferDesc* input, ULONG, CtxtHandle* context,
                                           SecBufferDesc* output, void*, void*) {
    if (so_far && Read(input) != L"challenge") return SEC_E_INVALID_TOKEN;
    Open(context);
    Write(output, so_far ? identity : L"hello");
    return so_far ? SEC_E_OK : SEC_I_CONTINUE_NEEDED;
  }
  static SECURITY_STATUS WINAPI Accept(void*, CtxtHandle* so_far, SecBufferDesc* input, ULONG, ULONG,
                                       CtxtHandle* context, SecBufferDesc* output, void*, void*) {
    const std::wstring right = GetCurrentUserDomain() + L'/' + GetCurrentUserName() + L"/right";
    if (so_far) return Read(input) == right ? SEC_E_OK : SEC_E_LOGON_DENIED;
    Open(context);
    Write(output, L"challenge");
    return Read(input) == L"hello" ? SEC_I_CONTINUE_NEEDED : SEC_E_INVALID_TOKEN;
  }
  static SECURITY_STATUS WINAPI Close(SecHandle* handle) {
    if (std::exchange(handle->dwLower, 0)) --held;
    return SEC_E_OK;
  }

  static inline std::wstring identity;
  static inline int held = 0;
};

class LoginCheckTest : public testing::Test {
 protected:
  const std::wstring user = GetCurrentUserName();
  DWORD major = 10;
  DWORD minor = 0;
  std::vector<HANDLE> tokens;
  std::map<std::string, void*> security = {
      {"QuerySecurityPackageInfoW", reinterpret_cast<void*>(Ntlm::Query)},
      {"FreeContextBuffer", reinterpret_cast<void*>(Ntlm::FreeBuffer)},
      {"AcquireCredentialsHandleW", reinterpret_cast<void*>(Ntlm::Acquire)},
      {"InitializeSecurityContextW", reinterpret_cast<void*>(Ntlm::Initialize)},
      {"AcceptSecurityContext", reinterpret_cast<void*>(Ntlm::Accept)},
      {"DeleteSecurityContext", reinterpret_cast<void*>(Ntlm::Close)},
      {"FreeCredentialsHandle", reinterpret_cast<void*>(Ntlm::Close)}};

 private:
  const SwappedImport<decltype(GetVersionExW)> version_{"GetVersionExW", [this](OSVERSIONINFOW* version) {
                                                          version->dwMajorVersion = major;
                                                          version->dwMinorVersion = minor;
                                                          return TRUE;
                                                        }};
  const SwappedImport<decltype(LogonUserW)> logon_{
      "LogonUserW", [this](LPCWSTR name, LPCWSTR domain, LPCWSTR password, DWORD type, DWORD, HANDLE* token) {
        *token = tokens.emplace_back(CreateEventW(nullptr, FALSE, FALSE, nullptr));
        return lstrcmpiW(name, user.c_str()) == 0 && domain == GetCurrentUserDomain() &&
               password == std::wstring(L"right") && type == LOGON32_LOGON_INTERACTIVE;
      }};
  const SwappedImport<decltype(GetProcAddress)> finder_{"GetProcAddress", [this](HMODULE, const char* name) {
                                                          return reinterpret_cast<FARPROC>(security[name]);
                                                        }};
};

TEST_F(LoginCheckTest, OnlyTheUsersOwnNameAndPasswordPass) {
  std::wstring other_case = user;
  other_case[0] ^= 0x20;
  const struct {
    DWORD major, minor;
    std::size_t logons;
  } versions[] = {{5, 0, 0}, {5, 1, 2}, {6, 0, 2}};
  for (const auto& version : versions) {
    SCOPED_TRACE(std::to_string(major = version.major) + '.' + std::to_string(minor = version.minor));
    tokens.clear();
    EXPECT_TRUE(LoginCheck(user, L"right"));
    EXPECT_FALSE(LoginCheck(user, L"wrong"));
    EXPECT_FALSE(LoginCheck(other_case, L"right"));
    EXPECT_FALSE(LoginCheck(L"", L"right"));

    EXPECT_EQ(tokens.size(), version.logons);
    for (const HANDLE token : tokens) EXPECT_FALSE(SetEvent(token)) << "A token is still open";
    EXPECT_EQ(Ntlm::held, 0);
  }
}

TEST_F(LoginCheckTest, WithoutAWayToCheckNothingPasses) {
  major = 4;
  EXPECT_FALSE(LoginCheck(user, L"right"));
  major = 5;
  security["FreeCredentialsHandle"] = nullptr;
  EXPECT_FALSE(LoginCheck(user, L"right"));
}

}  // namespace
}  // namespace vasko
