// Packs the job's values that outlive it into one stored block.
#include "common/storage/serialize.h"

#include <new>

#include "common/host/borrowed.h"
#include "common/printer/printer_registry.h"
#include "common/storage/compression.h"
#include "common/storage/local_storage.h"
#include "common/storage/string_cache.h"
#include "common/system/client_ini.h"
#include "common/system/file_util.h"
#include "common/util/guards.h"
#include "common/util/json_text.h"
#include "common/util/make_shared.h"
#include "common/util/text_encoding.h"

namespace vasko {
namespace {

constexpr std::uint32_t kCacheBufferSize = 8192;

// Each member of the filter is a category and lists its value names. The last category of a name counts.
void AddCategories(const Json::Value& filter, StringHash& table) {
  for (const std::wstring& category : JsonGetMemberNames(filter, L".")) {
    if (category.empty()) continue;
    for (const std::wstring& name : JsonGetStringArray(filter, L'.' + category)) {
      if (!name.empty()) table.Set(name, category);
    }
  }
}

}  // namespace

std::unique_ptr<Serialize> Serialize::Create(HINSTANCE module, CriticalSectionLock* lock,
                                             PrinterHandleIF* printer, CapsDB* caps) {
  if (!module || !lock || !printer || !caps) return nullptr;
  return IgnoringErrors([&] {
    auto serialize = MakeUnique(new (std::nothrow) Serialize(caps), "Bad Allocation : Serialize.");
    if (!serialize->LoadCategories(module, lock, printer)) serialize.reset();
    return serialize;
  });
}

bool Serialize::Write(Bytes& block) const {
  return IgnoringErrors([&] {
    const NameListNode* features = caps_->GetFeatureNames();
    if (!features) return false;
    std::vector<std::wstring> names = CopyNames(features);
    std::erase_if(names, [this](const std::wstring& name) { return !IsJobCode(name); });
    if (!names.empty()) block = CompressBytes(AsBytes(WideToUtf8(FormatValues(names)))).value_or(Bytes());
    return !block.empty();
  });
}

bool Serialize::LoadCategories(HINSTANCE module, CriticalSectionLock* lock, PrinterHandleIF* printer) {
  const std::wstring archive_path = GetModuleArchivePath(module, ArchiveKind::Module);
  const DateTime stamp = FileUtil::GetWriteTime(archive_path);
  const StringCache cache(L"stream_filter.dat", printer);
  // Every event comes here, popups or not, so the storage is opened only when the cache will not do.
  if (cache.Load(categories_, stamp, {})) return true;

  const auto storage =
      LocalStorage::Create(CopyText(printer->GetDriverName()), GetPrinterDirectoryName(printer, lock),
                           archive_path, {}, kModuleArchiveTag);
  const Json::Value* filter =
      storage->ReadOnlyLayer().GetDocument(L"metadata/config/", L"stream_filter.json");
  if (filter) AddCategories(*filter, categories_);
  if (categories_.Count() == 0) return false;
  cache.Save(categories_, kCacheBufferSize, stamp, /*check_identity=*/false, {});
  return true;
}

bool Serialize::IsJobCode(const std::wstring& name) const {
  const std::wstring* category = categories_.Find(name);
  return category && *category == L"jobcode";
}

// Written by hand, because the members keep the order of the features.
std::wstring Serialize::FormatValues(const std::vector<std::wstring>& names) const {
  std::wstring members;
  for (const std::wstring& name : names) {
    const auto value = ReadCapsValue(caps_, name);
    if (!value) continue;
    if (!members.empty()) members += L',';
    members += L'"' + EscapeJsonString(name) + L"\":\"" + EscapeJsonString(*value) + L'"';
  }
  return L'{' + members + L'}';
}

}  // namespace vasko
