// The four steps of the NTLM handshake, through secur32.dll.
#include "hook/popup/sspi_authentication_check.h"

#include <new>
#include <utility>

#include "common/util/guards.h"
#include "common/util/make_shared.h"

namespace vasko {
namespace {

// SSPI only reads its texts, but does not declare them const.
wchar_t* PackageName() { return const_cast<wchar_t*>(L"NTLM"); }

unsigned short* IdentityText(const std::wstring& text) {
  return reinterpret_cast<unsigned short*>(const_cast<wchar_t*>(text.c_str()));
}

template <class Function>
bool Resolve(DllFile& library, const char* name, Function& function) {
  function = library.GetProc<Function>(name);
  return function != nullptr;
}

// A status that asks for a further exchange is no failure.
template <class Call>
bool Succeeds(Call call) {
  return TrappingFaults(call) >= 0;
}

}  // namespace

// A message of the handshake: one side's output, then the other's input.
class SSPIAuthenticationCheck::Token {
 public:
  explicit Token(ULONG capacity) : bytes_(capacity) {}
  Token(const Token&) = delete;
  Token& operator=(const Token&) = delete;

  SecBufferDesc* AsInput() { return &description_; }
  SecBufferDesc* AsOutput() {
    buffer_ = {static_cast<ULONG>(bytes_.size()), SECBUFFER_TOKEN, bytes_.data()};
    return &description_;
  }

 private:
  Bytes bytes_;
  SecBuffer buffer_ = {};
  SecBufferDesc description_ = {SECBUFFER_VERSION, 1, &buffer_};
};

std::unique_ptr<SSPIAuthenticationCheck> SSPIAuthenticationCheck::Create() {
  return IgnoringErrors([] {
    auto check =
        MakeUnique(new (std::nothrow) SSPIAuthenticationCheck, "Bad Allocation : SSPIAuthenticationCheck.");
    if (!check->Load()) check.reset();
    return check;
  });
}

SSPIAuthenticationCheck::~SSPIAuthenticationCheck() {
  if (!library_) return;
  for (Side* side : {&client_, &server_}) {
    AtBoundary([&] { delete_context_(&side->context); });
    AtBoundary([&] { free_credentials_(&side->credentials); });
  }
}

bool SSPIAuthenticationCheck::Load() {
  auto library = OrThrow(DllFile::Create(L"secur32.dll", /*defer=*/true), "Bad Allocation : DllFile.");
  const bool found = Resolve(*library, "QuerySecurityPackageInfoW", query_package_) &&
                     Resolve(*library, "FreeContextBuffer", free_buffer_) &&
                     Resolve(*library, "AcquireCredentialsHandleW", acquire_credentials_) &&
                     Resolve(*library, "InitializeSecurityContextW", initialize_context_) &&
                     Resolve(*library, "AcceptSecurityContext", accept_context_) &&
                     Resolve(*library, "DeleteSecurityContext", delete_context_) &&
                     Resolve(*library, "FreeCredentialsHandle", free_credentials_);
  if (!found) return false;
  library_ = std::move(library);

  return TrappingFaults([&] {
    SecPkgInfoW* info = nullptr;
    if (query_package_(PackageName(), &info) != SEC_E_OK || !info) return false;
    max_token_size_ = info->cbMaxToken;
    free_buffer_(info);
    return true;
  });
}

bool SSPIAuthenticationCheck::Check(const std::wstring& user, const std::wstring& password,
                                    const std::wstring& domain) {
  return IgnoringErrors([&] {
    SEC_WINNT_AUTH_IDENTITY_W identity = {.User = IdentityText(user),
                                          .UserLength = user.size(),
                                          .Domain = IdentityText(domain),
                                          .DomainLength = domain.size(),
                                          .Password = IdentityText(password),
                                          .PasswordLength = password.size(),
                                          .Flags = SEC_WINNT_AUTH_IDENTITY_UNICODE};
    Token from_client(max_token_size_);
    Token from_server(max_token_size_);
    return Acquire(client_, SECPKG_CRED_OUTBOUND, &identity) && ClientStep(nullptr, from_client) &&
           Acquire(server_, SECPKG_CRED_INBOUND, nullptr) &&
           ServerStep(/*first=*/true, from_client, from_server) && ClientStep(&from_server, from_client) &&
           ServerStep(/*first=*/false, from_client, from_server);
  });
}

bool SSPIAuthenticationCheck::Acquire(Side& side, ULONG use, SEC_WINNT_AUTH_IDENTITY_W* identity) {
  TimeStamp expiry;
  return Succeeds([&] {
    return acquire_credentials_(nullptr, PackageName(), use, nullptr, identity, nullptr, nullptr,
                                &side.credentials, &expiry);
  });
}

bool SSPIAuthenticationCheck::ClientStep(Token* input, Token& output) {
  ULONG attributes = 0;
  TimeStamp expiry;
  return Succeeds([&] {
    return initialize_context_(&client_.credentials, input ? &client_.context : nullptr, nullptr, 0, 0,
                               SECURITY_NATIVE_DREP, input ? input->AsInput() : nullptr, 0, &client_.context,
                               output.AsOutput(), &attributes, &expiry);
  });
}

bool SSPIAuthenticationCheck::ServerStep(bool first, Token& input, Token& output) {
  ULONG attributes = 0;
  TimeStamp expiry;
  return Succeeds([&] {
    return accept_context_(&server_.credentials, first ? nullptr : &server_.context, input.AsInput(), 0,
                           SECURITY_NATIVE_DREP, &server_.context, output.AsOutput(), &attributes, &expiry);
  });
}

}  // namespace vasko
