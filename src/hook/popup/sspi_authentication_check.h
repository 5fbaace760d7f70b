// Proves a password by an NTLM handshake in which this process is both the client and the server.
#pragma once

#include "common/util/win32.h"

#define SECURITY_WIN32
#include <security.h>

#include "common/system/dll_file.h"
#include "common/util/bytes.h"
#include "hook/popup/login_check.h"

namespace vasko {

class SSPIAuthenticationCheck final : public AuthenticationCheckIF {
 public:
  // Null when the security library or its NTLM package cannot be used.
  static std::unique_ptr<SSPIAuthenticationCheck> Create();
  ~SSPIAuthenticationCheck() override;

  bool Check(const std::wstring& user, const std::wstring& password, const std::wstring& domain) override;

 private:
  class Token;

  struct Side {
    CredHandle credentials = {};
    CtxtHandle context = {};
  };

  SSPIAuthenticationCheck() = default;

  bool Load();
  bool Acquire(Side& side, ULONG use, SEC_WINNT_AUTH_IDENTITY_W* identity);
  // The client's first step has no input.
  bool ClientStep(Token* input, Token& output);
  bool ServerStep(bool first, Token& input, Token& output);

  // Set once all the functions are found.
  std::unique_ptr<DllFile> library_;
  QUERY_SECURITY_PACKAGE_INFO_FN_W query_package_ = nullptr;
  FREE_CONTEXT_BUFFER_FN free_buffer_ = nullptr;
  ACQUIRE_CREDENTIALS_HANDLE_FN_W acquire_credentials_ = nullptr;
  INITIALIZE_SECURITY_CONTEXT_FN_W initialize_context_ = nullptr;
  ACCEPT_SECURITY_CONTEXT_FN accept_context_ = nullptr;
  DELETE_SECURITY_CONTEXT_FN delete_context_ = nullptr;
  FREE_CREDENTIALS_HANDLE_FN free_credentials_ = nullptr;
  ULONG max_token_size_ = 0;
  Side client_;
  Side server_;
};

}  // namespace vasko
