// Builds security descriptors from access lists.
#include "common/system/security_descriptor.h"

#include <cstddef>
#include <utility>

#include "common/util/guards.h"

namespace vasko {
namespace {

struct Ace {
  const SecurityAceSpec* spec;
  Bytes sid;
};

Bytes WellKnownSid(WELL_KNOWN_SID_TYPE type) {
  DWORD size = SECURITY_MAX_SID_SIZE;
  Bytes sid(size);
  sid.resize(CreateWellKnownSid(type, nullptr, sid.data(), &size) ? size : 0);
  return sid;
}

Bytes SidOf(const SecurityAceSpec& spec) {
  switch (spec.kind) {
    case SecurityAceSpec::Kind::Administrators:
      return WellKnownSid(WinBuiltinAdministratorsSid);
    case SecurityAceSpec::Kind::LocalSystem:
      return WellKnownSid(WinLocalSystemSid);
    case SecurityAceSpec::Kind::CreatorOwner:
      return WellKnownSid(WinCreatorOwnerSid);
    case SecurityAceSpec::Kind::Everyone:
      return WellKnownSid(WinWorldSid);
    case SecurityAceSpec::Kind::Account:
      return FileUtil::SidFromAccountName(spec.account_name);
  }
  return {};
}

bool AppendAce(ACL* acl, Ace& ace) {
  const auto append = ace.spec->allow ? AddAccessAllowedAceEx : AddAccessDeniedAceEx;
  return append(acl, ACL_REVISION, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE, ace.spec->access_mask,
                ace.sid.data());
}

UniqueLocal<ACL*> BuildAcl(const AccessList& list) {
  std::vector<Ace> aces;
  DWORD size = sizeof(ACL);
  // Windows stops at the first entry that settles a request, so the denials go first.
  for (const bool allow : {false, true}) {
    for (const SecurityAceSpec& spec : list) {
      if (spec.allow != allow) continue;
      Bytes sid = SidOf(spec);
      if (sid.empty()) return {};
      size += offsetof(ACCESS_ALLOWED_ACE, SidStart) + sid.size();
      aces.push_back({&spec, std::move(sid)});
    }
  }

  UniqueLocal<ACL*> acl(static_cast<ACL*>(LocalAlloc(LPTR, size)));
  if (!acl || !InitializeAcl(acl.Get(), size, ACL_REVISION)) return {};
  for (Ace& ace : aces) {
    if (!AppendAce(acl.Get(), ace)) return {};
  }
  return acl;
}

}  // namespace

Bytes FileUtil::SidFromAccountName(const std::wstring& account_name) {
  DWORD size = SECURITY_MAX_SID_SIZE;
  Bytes sid(size);
  wchar_t domain[MAX_PATH];
  DWORD domain_length = MAX_PATH;
  SID_NAME_USE use;
  if (!LookupAccountNameW(nullptr, account_name.c_str(), sid.data(), &size, domain, &domain_length, &use)) {
    return {};
  }
  sid.resize(GetLengthSid(sid.data()));
  return sid;
}

FileUtil::UniqueSecurityDescriptor FileUtil::BuildSecurityDescriptor(const AccessList& list) {
  UniqueLocal<ACL*> acl = IgnoringErrors([&] { return BuildAcl(list); });
  UniqueLocal<PSECURITY_DESCRIPTOR> descriptor(LocalAlloc(LPTR, SECURITY_DESCRIPTOR_MIN_LENGTH));
  if (!acl || !descriptor || !InitializeSecurityDescriptor(descriptor.Get(), SECURITY_DESCRIPTOR_REVISION) ||
      !SetSecurityDescriptorDacl(descriptor.Get(), TRUE, acl.Get(), FALSE)) {
    return {};
  }
  static_cast<void>(acl.Release());  // The descriptor owns it now.
  return UniqueSecurityDescriptor(descriptor.Release());
}

void FileUtil::FreeSecurityDescriptor(PSECURITY_DESCRIPTOR descriptor) {
  if (!descriptor) return;
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  ACL* acl = nullptr;
  if (GetSecurityDescriptorDacl(descriptor, &present, &acl, &defaulted) && present && !defaulted) {
    LocalFree(acl);
  }
  LocalFree(descriptor);
}

SecurityAttributes::SecurityAttributes(const AccessList* list) {
  if (!list) return;
  descriptor_ = FileUtil::BuildSecurityDescriptor(*list);
  attributes_ = {sizeof(attributes_), descriptor_.Get(), TRUE};
}

}  // namespace vasko
