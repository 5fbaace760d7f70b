// The zip reader, over minizip.
#include "common/system/zip_archive.h"

#include <unzip.h>

#include <cstdio>
#include <new>
#include <optional>
#include <utility>

#include "common/system/path_text.h"
#include "common/util/guards.h"
#include "common/util/text.h"
#include "common/util/text_encoding.h"

namespace vasko {
namespace {

constexpr int kIgnoreCase = 2;  // For unzLocateFile.
constexpr EntryPosition kUnknownPosition = {0xFFFFFFFF, 0xFFFFFFFF};

// The file is only lent to minizip, which would leave it open when it runs out of memory.
voidpf ZCALLBACK LendFile(voidpf file, const void* /*path*/, int /*mode*/) { return file; }
int ZCALLBACK KeepFile(voidpf /*file*/, voidpf /*stream*/) { return 0; }

std::optional<unz_file_info> CurrentInfo(unzFile archive, char* name = nullptr, uLong name_size = 0) {
  unz_file_info info;
  if (unzGetCurrentFileInfo(archive, &info, name, name_size, nullptr, 0, nullptr, 0) != UNZ_OK) {
    return std::nullopt;
  }
  return info;
}

EntryPosition CurrentPosition(unzFile archive) {
  unz_file_pos position;
  if (unzGetFilePos(archive, &position) != UNZ_OK) return kUnknownPosition;
  return {position.pos_in_zip_directory, position.num_of_file};
}

// Goes by what the entry really yields: the size that it declares may be anything.
bool AppendOpenEntry(unzFile archive, Bytes& out) {
  std::uint8_t chunk[2048];
  int count = 0;
  while ((count = unzReadCurrentFile(archive, chunk, sizeof(chunk))) > 0) {
    out.insert(out.end(), chunk, chunk + count);
  }
  return count == 0;
}

}  // namespace

void ZipArchive::Closer::operator()(void* handle) const { unzClose(static_cast<unzFile>(handle)); }

std::unique_ptr<ZipArchive> ZipArchive::Create(const std::wstring& path) {
  std::unique_ptr<ZipArchive> archive(new (std::nothrow) ZipArchive);
  if (archive && !archive->Open(path)) archive.reset();
  return archive;
}

std::wstring ZipArchive::NormalizeName(const std::wstring& name) {
  const std::wstring path = ReplaceSeparators(name, L'/');
  const std::size_t start = path.starts_with(L"./") ? 2 : path.starts_with(L'/') ? 1 : 0;
  return ToLower(std::wstring_view(path).substr(start));
}

const EntryMap& ZipArchive::Entries() {
  if (!entries_.empty()) return entries_;
  EntryMap entries;
  for (int status = unzGoToFirstFile(handle_.get()); status == UNZ_OK;
       status = unzGoToNextFile(handle_.get())) {
    if (std::wstring name = CurrentEntryName(); !name.empty()) {
      entries.try_emplace(std::move(name), CurrentPosition(handle_.get()));
    }
  }
  return entries_ = std::move(entries);
}

std::vector<std::wstring> ZipArchive::ListEntries() {
  std::vector<std::wstring> names;
  for (const auto& [name, position] : Entries()) names.push_back(name);
  return names;
}

bool ZipArchive::ReadEntry(const std::wstring& name, Bytes& out) {
  out.clear();
  if (entries_.empty()) return Locate(name) && AppendCurrentEntry(out);
  const auto entry = entries_.find(NormalizeName(name));
  return entry != entries_.end() && ReadAt(entry->second, out);
}

bool ZipArchive::ReadAt(EntryPosition position, Bytes& out) {
  unz_file_pos target = {position.offset, position.number};
  return unzGoToFilePos(handle_.get(), &target) == UNZ_OK && AppendCurrentEntry(out);
}

DateTime ZipArchive::EntryTime(const std::wstring& name) {
  const auto info = Locate(name) ? CurrentInfo(handle_.get()) : std::nullopt;
  if (!info) return {};
  const tm_unz& time = info->tmu_date;
  return DateTime(time.tm_year, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
}

std::uint32_t ZipArchive::EntryCrc(const std::wstring& name) {
  const auto info = Locate(name) ? CurrentInfo(handle_.get()) : std::nullopt;
  return info ? info->crc : 0;
}

bool ZipArchive::Open(const std::wstring& path) {
  // A narrow path could not name every folder. "N" keeps the handle from the application's child processes.
  file_.reset(_wfopen(path.c_str(), L"rbN"));
  if (!file_) return false;
  zlib_filefunc64_def file_functions;
  fill_fopen64_filefunc(&file_functions);
  file_functions.opaque = file_.get();
  file_functions.zopen64_file = LendFile;
  file_functions.zclose_file = KeepFile;
  handle_.reset(unzOpen2_64(path.c_str(), &file_functions));
  return handle_ != nullptr;
}

bool ZipArchive::Locate(const std::wstring& name) {
  const std::string narrow = WideToMultiByte(NormalizeName(name), GetUiCodePage());
  // minizip does not search while it stands on a bad position.
  return unzGoToFirstFile(handle_.get()) == UNZ_OK &&
         unzLocateFile(handle_.get(), narrow.c_str(), kIgnoreCase) == UNZ_OK;
}

std::wstring ZipArchive::CurrentEntryName() {
  char name[MAX_PATH];
  const auto info = CurrentInfo(handle_.get(), name, sizeof(name));
  if (!info || (info->external_fa & FILE_ATTRIBUTE_DIRECTORY) || info->size_filename >= sizeof(name))
    return {};
  std::wstring key = ToLower(MultiByteToWide({name, info->size_filename}, GetUiCodePage()));
  // A list that lacks the entry would be cached for good.
  if (key.empty() && name[0]) throw std::bad_alloc();
  return key;
}

bool ZipArchive::AppendCurrentEntry(Bytes& out) {
  const auto info = CurrentInfo(handle_.get());
  if (!info || unzOpenCurrentFile(handle_.get()) != UNZ_OK) return false;
  const std::size_t start = out.size();
  const bool read = IgnoringErrors([&] { return AppendOpenEntry(handle_.get(), out); });
  // Closing checks the CRC, but only of an entry that reached its declared size.
  const bool sound =
      unzCloseCurrentFile(handle_.get()) == UNZ_OK && read && out.size() - start == info->uncompressed_size;
  if (!sound) out.resize(start);
  return sound;
}

}  // namespace vasko
