// The plug-in repository: an archive of files that must lie on disk before they can be used.
#include "common/storage/module_archive.h"

#include <utility>

#include "common/host/borrowed.h"
#include "common/printer/printer_registry.h"
#include "common/storage/extension_info.h"
#include "common/storage/local_storage.h"
#include "common/storage/stamped_file.h"
#include "common/system/client_ini.h"
#include "common/system/driver_folders.h"
#include "common/system/file_util.h"
#include "common/system/path_lock.h"
#include "common/system/path_text.h"
#include "common/util/guards.h"
#include "common/util/pattern.h"
#include "common/util/text.h"

namespace vasko {
namespace {

constexpr wchar_t kRepositoryTag[] = L"dlz";
constexpr wchar_t kLibraryPattern[] = L"[^/]*.(dll|exe)$";

}  // namespace

std::wstring MapArchiveFolderName(HINSTANCE module, const std::wstring& name) {
  const std::wstring folder = ToLower(name);
  if (folder != kRepositoryTag) return folder;
  return IgnoringErrors(folder, [&]() -> std::wstring {
    const auto time = FileUtil::TryGetWriteTime(GetModuleArchivePath(module, ArchiveKind::PluginRepository));
    return time ? folder + time->ToCompactText() : folder;
  });
}

ModuleArchive::ModuleArchive(CriticalSectionLock* lock, HINSTANCE module, PrinterHandleIF* printer,
                             std::wstring archive_path, std::wstring tag)
    : lock_(lock),
      module_(module),
      printer_(printer),
      archive_path_(std::move(archive_path)),
      tag_(std::move(tag)) {}

ModuleArchive::ModuleArchive(CriticalSectionLock* lock, HINSTANCE module, PrinterHandleIF* printer)
    : ModuleArchive(lock, module, printer, GetModuleArchivePath(module, ArchiveKind::PluginRepository),
                    kRepositoryTag) {}

void ModuleArchive::Open() {
  if (!lock_ || !printer_ || storage_) return;
  const std::wstring driver = CopyText(printer_->GetDriverName());
  shared_folder_ = GetUserDriverFolder(driver, kCommonFolderName, /*no_user=*/true) + tag_ + L'\\';
  library_folder_ = GetDriverDataFolder(driver) + MapArchiveFolderName(module_, tag_) + L'\\';
  storage_ = LocalStorage::Create(driver, GetPrinterDirectoryName(printer_, lock_), archive_path_,
                                  ExtensionInfo(module_, printer_).GetNames(), tag_);
}

std::wstring ModuleArchive::Extract(const std::wstring& folder, const std::wstring& entry,
                                    const std::wstring& target) {
  Open();
  if (!storage_) return {};
  // The file operations make and find folders only along backslashes.
  const std::wstring relative =
      MakeFolderPath(folder) + ReplaceSeparators(target.empty() ? entry : target, L'\\');
  if (!StaysInsideFolder(relative)) return {};
  const std::wstring path =
      (MatchesPattern(entry, kLibraryPattern) ? library_folder_ : shared_folder_) + relative;

  LocalStorage::ReadOnly& archive = storage_->ReadOnlyLayer();
  const DateTime stamp = archive.ArchiveTime();
  // One step from the look to the stamp, or a second job would write over the file that the first is loading.
  const PathLock lock(path);
  if (FileUtil::Exists(path) && FileUtil::GetWriteTime(path) == stamp) return path;
  const auto bytes = archive.ReadBytes(folder, entry);
  return bytes && WriteStampedFile(path, *bytes, stamp) ? path : std::wstring();
}

}  // namespace vasko
