// Finds and reads the client ini file.
#include "common/system/client_ini.h"

#include "common/system/module_path.h"
#include "common/util/guards.h"

namespace vasko {

std::wstring ClientIni::GetPath(HMODULE module) {
  if (!module) return {};
  return IgnoringErrors([&] {
    const std::wstring base = ModulePath::BaseName(module);
    const std::wstring stem = base.size() >= 3 ? base.substr(0, base.size() - 2) : L"qorvel";
    const std::wstring folder = ModulePath::Folder(module);
    // A bare name would be looked for in the Windows folder.
    return folder.empty() ? folder : folder + stem + L"cl.ini";
  });
}

std::wstring ClientIni::GetValue(HMODULE module, const std::wstring& key, const std::wstring& section) {
  const std::wstring path = GetPath(module);
  if (path.empty()) return {};
  wchar_t value[MAX_PATH];
  const DWORD length =
      GetPrivateProfileStringW(section.c_str(), key.c_str(), nullptr, value, MAX_PATH, path.c_str());
  return IgnoringErrors([&] { return std::wstring(value, length); });
}

std::wstring ClientIni::GetFilePath(HMODULE module, const std::wstring& key, const std::wstring& section) {
  if (!module) return {};
  return IgnoringErrors([&] { return ModulePath::Folder(module) + GetValue(module, key, section); });
}

std::wstring GetModuleArchivePath(HMODULE module, ArchiveKind kind) {
  return IgnoringErrors([&] {
    switch (kind) {
      case ArchiveKind::Module:
        return ClientIni::GetFilePath(module, L"Archive_FileName", kCommonScope);
      case ArchiveKind::PluginRepository:
        return ClientIni::GetFilePath(module, L"Plugin_Repository_Filename", kCommonScope);
      case ArchiveKind::MachineImage:
        return ClientIni::GetFilePath(module, L"MachineImage_FileName", kUiScope);
    }
    return std::wstring();
  });
}

}  // namespace vasko
