// Builds the folder names from escaped driver, printer and user names.
#include "common/system/driver_folders.h"

#include "common/system/system_info.h"
#include "common/util/guards.h"

namespace vasko {
namespace {

constexpr wchar_t kVendorFolder[] = L"\\QORVA_DRV\\";

std::wstring Level(std::wstring_view name) { return EscapeFileName(name) + L'\\'; }

}  // namespace

std::wstring EscapeFileName(std::wstring_view text) {
  constexpr std::wstring_view kReserved = L"\t\"*/:<>?\\|";
  constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
  std::wstring escaped;
  for (const wchar_t character : text) {
    if (kReserved.find(character) == kReserved.npos) {
      escaped += character;
    } else {
      escaped += {L'_', kDigits[character / 16], kDigits[character % 16]};
    }
  }
  return escaped;
}

std::wstring GetDriverDataFolder(const std::wstring& name) {
  return IgnoringErrors([&] {
    std::wstring folder = GetPrinterDriverFolder() + kVendorFolder;
    if (!name.empty()) folder += Level(name);
    return folder;
  });
}

std::wstring GetUserDriverFolder(const std::wstring& first, const std::wstring& second, bool no_user) {
  return IgnoringErrors([&] {
    std::wstring folder = GetCommonAppDataFolder() + kVendorFolder;
    if (first.empty()) return folder;
    folder += Level(first);
    if (second.empty()) return folder;
    folder += Level(second);
    if (!no_user) folder += Level(GetCurrentUserName());
    return folder;
  });
}

}  // namespace vasko
