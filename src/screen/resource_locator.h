// Finds a screen's help: the file in the plug-in repository, and the page in the document "gui/help/help".
#pragma once

#include "common/util/win32.h"

#include <memory>
#include <string>

#include "common/host/databases.h"
#include "common/storage/module_archive.h"

namespace vasko {

class LocalStorage;

// The document's members are topics, or patterns with "*". A topic without a page shows nothing.
class ResourceLocator {
 public:
  // The databases and the storage may be null. `window` owns the help window.
  ResourceLocator(HINSTANCE module, CriticalSectionLock* lock, PrinterHandleIF* printer,
                  PrintDatabasesIF* databases, std::shared_ptr<LocalStorage> storage, HWND window);

  // The sub-screen's topic, else the screen's.
  void ShowHelp(const std::wstring& screen_name, const std::wstring& sub_screen_name);
  // The topic "screen_component", else the component's own.
  void ShowContextHelp(const std::wstring& screen_name, const std::wstring& component_name);

  // Whether the topic has a page, be there a help file or not.
  bool OpenHelp(const std::wstring& topic, bool use_patterns);

 private:
  void OpenEither(const std::wstring& specific_topic, const std::wstring& general_topic);
  std::wstring ExtractHelpFile(LangDB& wordings);
  std::wstring FindPage(const std::wstring& topic, bool use_patterns) const;

  HINSTANCE module_;
  ModuleArchive archive_;
  PrintDatabasesIF* databases_;
  std::shared_ptr<LocalStorage> storage_;
  HWND window_;
};

}  // namespace vasko
