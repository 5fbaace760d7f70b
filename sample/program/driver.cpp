// Loads the sample driver's data, and reads what the library has remembered.
#include "sample/program/driver.h"

#include <algorithm>
#include <stdexcept>

#include "common/host/borrowed.h"
#include "common/storage/stream_access.h"
#include "common/system/file_access.h"
#include "common/system/module_path.h"
#include "common/system/registry_util.h"
#include "common/util/json_access.h"
#include "common/util/text_encoding.h"

namespace vasko::sample {
namespace {

constexpr wchar_t kDirectoryName[] = L"QorvaSample";

std::string ReadText(const FileAccess& files, const std::wstring& name) {
  Bytes bytes;
  if (!files.Read(name, bytes)) throw std::runtime_error("cannot read " + WideToUtf8(name));
  return {bytes.begin(), bytes.end()};
}

}  // namespace

Driver::Driver(const std::wstring& language) : folder_(ModulePath::Folder(nullptr)) {
  InstallPrinter(host.printer.name, host.printer.driver_name);
  WritePrinterText(host.printer.name, L"common_scope::PrinterDirectoryName", kDirectoryName);

  const LocalFileAccess files;
  host.caps.Load(ReadText(files, folder_ + L"features.json"));
  host.wordings.Load(ReadText(files, folder_ + L"wordings\\" + language + L".json"));
  host.wordings.language = language;

  ArchiveFileAccess archive;
  archive.SetPath(folder_ + L"qorvel.cfz");
  secrets_ = JsonGetStringArray(ParseOrThrow(ReadText(archive, L"gui/main/fixed_settings.json")),
                                L".private_features");
}

Values Driver::ReadRemembered() {
  const std::wstring key = L"SOFTWARE\\QORVA\\JOBCODEv2\\" + host.printer.driver_name;
  const auto stored = RegistryUtil::ReadBinary(HKEY_CURRENT_USER, key, kDirectoryName);
  Bytes block = stored ? host.protector.Unprotect(*stored) : Bytes();

  Values values;
  if (const auto stream = StreamAccess::Create(&block)) {
    for (const std::wstring& name : stream->GetNames()) values[name] = stream->GetString(name);
  }
  std::erase_if(values, [&](const auto& value) {
    return value.second.empty() || !host.caps.Features().contains(value.first);
  });
  return values;
}

Values Driver::ReadJobValues() {
  Values values;
  for (const auto& [name, feature] : host.caps.Features()) {
    if (feature.type != L"attribute" && !feature.value.empty() &&
        !BorrowFeature(&host.caps, name)->disabled) {
      values[name] = feature.value;
    }
  }
  return values;
}

bool Driver::IsSecret(const std::wstring& name) const { return std::ranges::count(secrets_, name) != 0; }

}  // namespace vasko::sample
