// Security descriptors for the files, folders and mutexes that the library creates.
#pragma once

#include "common/util/win32.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/util/bytes.h"
#include "common/util/unique_handle.h"

namespace vasko {

struct SecurityAceSpec {
  enum class Kind : std::uint32_t { Administrators, LocalSystem, CreatorOwner, Everyone, Account };

  Kind kind;
  bool allow;
  ACCESS_MASK access_mask;
  std::wstring account_name = {};  // For Kind::Account.
};

using AccessList = std::vector<SecurityAceSpec>;

namespace FileUtil {

// Frees what BuildSecurityDescriptor made, the DACL included.
void FreeSecurityDescriptor(PSECURITY_DESCRIPTOR descriptor);

using UniqueSecurityDescriptor = UniqueHandle<PSECURITY_DESCRIPTOR, FreeSecurityDescriptor>;

// An absolute descriptor whose inheritable DACL has the denials first. Null on any failure.
UniqueSecurityDescriptor BuildSecurityDescriptor(const AccessList& list);

// Empty when the account cannot be looked up.
Bytes SidFromAccountName(const std::wstring& account_name);

}  // namespace FileUtil

// The attributes to create an object with: those of the list, or none without a list.
class SecurityAttributes {
 public:
  explicit SecurityAttributes(const AccessList* list);

  SECURITY_ATTRIBUTES* Get() { return attributes_.nLength ? &attributes_ : nullptr; }

 private:
  FileUtil::UniqueSecurityDescriptor descriptor_;
  SECURITY_ATTRIBUTES attributes_{};
};

}  // namespace vasko
