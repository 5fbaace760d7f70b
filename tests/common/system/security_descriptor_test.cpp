// Access lists, read back as Windows spells them.
#include "common/system/security_descriptor.h"

#include <gtest/gtest.h>
#include <sddl.h>

#include "common/system/path_lock.h"

namespace vasko {
namespace {

using Kind = SecurityAceSpec::Kind;

std::wstring DaclText(PSECURITY_DESCRIPTOR descriptor) {
  UniqueLocal<wchar_t*> text;
  ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION,
                                                       text.Put(), nullptr);
  return text ? text.Get() : L"";
}

TEST(SecurityDescriptor, PutsDenialsFirst) {
  const auto descriptor = FileUtil::BuildSecurityDescriptor({{Kind::Administrators, true, GENERIC_ALL},
                                                             {Kind::Everyone, false, GENERIC_WRITE},
                                                             {Kind::LocalSystem, true, GENERIC_READ},
                                                             {Kind::CreatorOwner, true, GENERIC_ALL},
                                                             {Kind::Account, false, GENERIC_READ, L"Users"}});
  ASSERT_TRUE(descriptor);
  EXPECT_EQ(DaclText(descriptor.Get()),
            L"D:(D;OICI;GW;;;WD)(D;OICI;GR;;;BU)(A;OICI;GA;;;BA)(A;OICI;GR;;;SY)(A;OICI;GA;;;CO)");
}

TEST(SecurityDescriptor, FailsForAnUnknownAccount) {
  EXPECT_FALSE(FileUtil::BuildSecurityDescriptor({{Kind{7}, true, GENERIC_ALL}}));
  EXPECT_FALSE(FileUtil::BuildSecurityDescriptor({{Kind::Account, false, GENERIC_ALL, L"nobody at all"}}));
}

TEST(SecurityDescriptor, EveryoneMayOpenAPathMutex) {
  const UniqueKernelHandle mutex = FileUtil::OpenPathMutex(L"C:/open/to/everyone");
  DWORD size = 1024;
  Bytes descriptor(size);
  ASSERT_TRUE(
      GetKernelObjectSecurity(mutex.Get(), DACL_SECURITY_INFORMATION, descriptor.data(), size, &size));
  const std::wstring text = DaclText(descriptor.data());
  EXPECT_TRUE(text.starts_with(L"D:(A;") && text.ends_with(L";;;WD)")) << text;
}

}  // namespace
}  // namespace vasko
