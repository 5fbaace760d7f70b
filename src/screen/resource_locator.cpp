// From a topic to a page of the help file in the user's language.
#include "screen/resource_locator.h"

#include <shlwapi.h>

#include <utility>

#include "common/host/borrowed.h"
#include "common/storage/storage_location_accessor.h"
#include "common/system/client_ini.h"
#include "common/util/text.h"
#include "screen/help_viewer.h"

namespace vasko {
namespace {

constexpr wchar_t kTopicsFolder[] = L"gui/help";
constexpr wchar_t kTopicsDocument[] = L"help";

std::wstring PageOf(LocalStorage* storage, const std::wstring& member) {
  return GetStoredJsonString(storage, kTopicsFolder, kTopicsDocument, L".%", MakeJsonKeyArguments(member));
}

}  // namespace

ResourceLocator::ResourceLocator(HINSTANCE module, CriticalSectionLock* lock, PrinterHandleIF* printer,
                                 PrintDatabasesIF* databases, std::shared_ptr<LocalStorage> storage,
                                 HWND window)
    : module_(module),
      archive_(lock, module, printer),
      databases_(databases),
      storage_(std::move(storage)),
      window_(window) {}

void ResourceLocator::ShowHelp(const std::wstring& screen_name, const std::wstring& sub_screen_name) {
  OpenEither(sub_screen_name, screen_name);
}

void ResourceLocator::ShowContextHelp(const std::wstring& screen_name, const std::wstring& component_name) {
  OpenEither(screen_name + L'_' + component_name, component_name);
}

// Either topic's own page comes before any pattern.
void ResourceLocator::OpenEither(const std::wstring& specific_topic, const std::wstring& general_topic) {
  for (const bool use_patterns : {false, true}) {
    if (OpenHelp(specific_topic, use_patterns) || OpenHelp(general_topic, use_patterns)) return;
  }
}

bool ResourceLocator::OpenHelp(const std::wstring& topic, bool use_patterns) {
  LangDB* wordings = databases_ ? databases_->GetLangDB() : nullptr;
  if (!wordings) return false;
  const std::wstring file = ExtractHelpFile(*wordings);
  const std::wstring page = FindPage(topic, use_patterns);
  if (page.empty()) return false;
  DisplayHelpTopic(window_, file + L"::" + page);
  return true;
}

std::wstring ResourceLocator::ExtractHelpFile(LangDB& wordings) {
  const std::wstring base = TruncateAtAnyOf(ClientIni::GetValue(module_, L"UICore_DllName", kUiScope), L".");
  for (const std::wstring& language :
       {CopyText(wordings.GetLanguage()), CopyText(wordings.GetAlternateLanguage())}) {
    if (language.empty()) continue;
    const std::wstring entry = language + L".chm";
    if (std::wstring path = archive_.Extract(L"help", entry, base + L'_' + entry); !path.empty()) return path;
  }
  return {};
}

std::wstring ResourceLocator::FindPage(const std::wstring& topic, bool use_patterns) const {
  if (!storage_) return {};
  std::wstring page = PageOf(storage_.get(), topic);
  if (!page.empty() || !use_patterns) return page;
  for (const std::wstring& member : storage_->GetMemberNames(kTopicsFolder, kTopicsDocument, L".")) {
    if (member.find(L'*') != member.npos && PathMatchSpecW(topic.c_str(), member.c_str())) {
      return PageOf(storage_.get(), member);
    }
  }
  return {};
}

}  // namespace vasko
