// The ini file beside the module, which names the driver's other files. A null module gives empty texts.
#pragma once

#include "common/util/win32.h"

#include <string>

#include "common/system/scopes.h"

namespace vasko {

namespace ClientIni {

// xyzab.dll has xyzcl.ini; a module whose base name is too short for that has qorvelcl.ini.
std::wstring GetPath(HMODULE module);

// Empty when the value is missing.
std::wstring GetValue(HMODULE module, const std::wstring& key, const std::wstring& section);

// The module's folder followed by the value: the folder alone when the value is missing.
std::wstring GetFilePath(HMODULE module, const std::wstring& key, const std::wstring& section);

}  // namespace ClientIni

enum class ArchiveKind { Module, PluginRepository, MachineImage };

std::wstring GetModuleArchivePath(HMODULE module, ArchiveKind kind);

}  // namespace vasko
