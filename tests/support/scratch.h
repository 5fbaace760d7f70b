// Files, folders and archives that live for one test.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace vasko {

// Entry name, with "/" between folders, to content.
using Files = std::map<std::string, std::string>;

// The prefix followed by letters and digits that no other test uses, in this process or another.
std::wstring UniqueName(const std::wstring& prefix);

// Makes the folders on the way. Throws on failure.
void WriteWholeFile(const std::wstring& path, const std::string& content);
std::optional<std::string> ReadWholeFile(const std::wstring& path);

// A real zip archive. Every entry is dated 2020-05-17 10:30:00.
void WriteZip(const std::wstring& path, const Files& entries, bool compress = true);

void RemoveTree(const std::wstring& folder);

// Removes the registry keys and the folders that the library keeps under a driver's or a printer's name.
void RemoveStoredData(const std::wstring& name);

// The folder of the test programs and their companions, and the root of the sources; both end in "\".
std::wstring ProgramFolder();
std::wstring SourceFolder();

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder() { RemoveTree(path_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Without a name, the folder itself, ending in "\".
  std::wstring Path(const std::wstring& name = L"") const { return path_ + name; }

  // Each answers the path of the file that it wrote.
  std::wstring Write(const std::wstring& name, const std::string& content) const;
  std::wstring Zip(const std::wstring& name, const Files& entries, bool compress = true) const;

 private:
  std::wstring path_;
};

}  // namespace vasko
