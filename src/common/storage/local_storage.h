// The documents and files of the driver and of the user, in three layers: the module archive, the user's
// folder, and a temporary document that is never saved.
#pragma once

#include <json/value.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/storage/archive_index.h"
#include "common/storage/documents.h"
#include "common/system/file_access.h"
#include "common/util/bytes.h"
#include "common/util/date_time.h"
#include "common/util/json_access.h"

namespace vasko {

// Names the module archive's index file.
inline constexpr wchar_t kModuleArchiveTag[] = L"cfz";

// A file is addressed by a relative folder, written with '/' or '\', and a name; a name without a dot gets
// ".json". A storage belongs to one thread.
class LocalStorage {
 public:
  class ReadOnly;

  enum class Layer {
    ReadOnly = 0,
    User = 1,
    Any = 2,  // the user's first
  };

  // The two names pick the user's folder. Never null; a missing archive is an empty one.
  static std::unique_ptr<LocalStorage> Create(const std::wstring& first_name, const std::wstring& second_name,
                                              const std::wstring& archive_path,
                                              std::vector<std::wstring> extensions, const std::wstring& tag);
  ~LocalStorage();

  ReadOnly& ReadOnlyLayer() { return *read_only_; }

  // The user's document, else a copy of the archive's, else a new null value; null only for an empty name.
  // Changes stay in memory until Save. The pointer is good until the next RestoreState.
  Json::Value* GetDocument(const std::wstring& folder, const std::wstring& name);
  JsonKind GetValueKind(const std::wstring& folder, const std::wstring& name, const std::wstring& path,
                        const JsonPathArguments& arguments = {});
  std::vector<std::wstring> GetMemberNames(const std::wstring& folder, const std::wstring& name,
                                           const std::wstring& path, const JsonPathArguments& arguments = {});
  unsigned GetSize(const std::wstring& folder, const std::wstring& name, const std::wstring& path,
                   const JsonPathArguments& arguments = {});
  // Writes the document to the user's folder; false when that failed.
  bool Save(const std::wstring& folder, const std::wstring& name, bool styled);

  Json::Value& TemporaryDocument() { return state_.temporary; }
  JsonKind GetTempValueKind(const std::wstring& path, const JsonPathArguments& arguments = {}) const;
  void SetTempStringList(const std::wstring& path, const std::vector<std::wstring>& texts,
                         const JsonPathArguments& arguments = {});

  bool Exists(const std::wstring& folder, const std::wstring& name, Layer where);
  std::optional<Bytes> ReadFile(const std::wstring& folder, const std::wstring& name, Layer where);
  std::optional<Json::Value> LoadUserDocument(const std::wstring& folder, const std::wstring& name,
                                              const SyntaxErrorHandler& on_error);
  // What cannot be written is kept in memory, where this storage reads it unless an older file is on disk.
  bool WriteUserFile(ByteView bytes, const std::wstring& folder, const std::wstring& name);

  // Snapshots of the loaded documents and the temporary one; they nest. Files already written stay.
  void PushState();
  // Closes the newest snapshot and keeps the changes.
  void DropState();
  // Goes back to the newest snapshot and closes it.
  void RestoreState();

  // The folder and the name of the default document. There is none: both are empty.
  std::pair<std::wstring, std::wstring> GetStringPair() const { return {}; }
  // Ends with a backslash.
  const std::wstring& UserFolder();

 private:
  struct State {
    std::map<std::wstring, Json::Value> documents;
    Json::Value temporary;
  };

  LocalStorage(std::wstring first_name, std::wstring second_name);

  Json::Value LoadDocument(const std::wstring& folder, const std::wstring& name);
  // None for a path that leaves the user's folder, or without a full user folder.
  std::optional<std::wstring> UserFilePath(const std::wstring& relative_path);
  bool IsOnDisk(const std::wstring& relative_path);
  std::optional<Bytes> ReadUserFile(const std::wstring& relative_path);

  std::wstring first_name_;
  std::wstring second_name_;
  std::wstring user_folder_;
  std::unique_ptr<ReadOnly> read_only_;
  State state_;
  std::vector<State> snapshots_;
  std::map<std::wstring, Bytes> unsaved_copies_;
};

// The entries of an archive, with those below "extension/NAME/" laid over them. Case is ignored.
//
// An `extension` argument names one overlay; kBaseOnly names the archive without overlays; the empty text
// stands for the archive and then each overlay in turn.
class LocalStorage::ReadOnly {
 public:
  // No folder can have this name.
  static constexpr wchar_t kBaseOnly[] = L"\\/:*\"<>|";

  ReadOnly(const std::wstring& archive_path, std::vector<std::wstring> extensions,
           const std::wstring& shared_folder, const std::wstring& tag);

  // The archive's document merged with every overlay's, parsed once and good for the life of the layer. Null
  // when there is none, or after a syntax error, which the user is shown.
  const Json::Value* GetDocument(const std::wstring& folder, const std::wstring& name);
  std::optional<Json::Value> LoadMergedDocument(const std::wstring& folder, const std::wstring& name);

  const EntryPosition* FindEntry(const std::wstring& folder, const std::wstring& name,
                                 const std::wstring& extension = {});
  bool Contains(const std::wstring& folder, const std::wstring& name, const std::wstring& extension = {});
  // The first entry that can be read; nothing is merged.
  std::optional<Bytes> ReadBytes(const std::wstring& folder, const std::wstring& name,
                                 const std::wstring& extension = {});

  // When the archive file was last written, in UTC.
  DateTime ArchiveTime() const;

 private:
  void LoadIndex();
  const EntryPosition* LookupEntry(const std::wstring& folder, const std::wstring& name,
                                   const std::wstring& extension) const;
  std::vector<std::wstring> PartsNamedBy(const std::wstring& extension) const;

  ArchiveFileAccess archive_;
  std::vector<std::wstring> extensions_;
  std::wstring index_path_;
  ArchiveIndex index_;
  std::map<std::wstring, Json::Value> documents_;
};

}  // namespace vasko
