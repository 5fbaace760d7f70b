// The JSON documents of one kind of preset, as far as the user's permission lets them through.
#pragma once

#include <json/value.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/util/bytes.h"
#include "common/util/json_path.h"
#include "screen/presets/auth.h"
#include "screen/presets/name_lists.h"

namespace vasko::Shortcut {

// Beside its presets, each storage has this document: the list of them, and their order or the features.
inline constexpr wchar_t kSettingsDocument[] = L"shortcut_settings";
inline constexpr wchar_t kOrderPath[] = L"order";

// Where the settings document lists the presets: "factory_shortcuts" and so on.
std::wstring KindListPath(Kind kind);

// What is not permitted, or fails, answers false, null or empty.
class Storage {
 public:
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;
  virtual ~Storage() = default;

  virtual bool Exists(const std::wstring& name) = 0;
  // The document lives as long as the storage. Changes to it stay in memory until Save.
  virtual Json::Value* Get(const std::wstring& name) = 0;
  virtual bool Save(const std::wstring& /*name*/) { return false; }
  virtual bool Remove(const std::wstring& /*name*/) { return false; }
  // Whether the document stands for stored bytes, and not for something missing or out of reach.
  virtual bool WasRead(const std::wstring& name) { return Get(name) != nullptr; }

  Kind GetKind() const { return kind_; }
  const Shortcut::Permission& Permission() const { return auth_->get(kind_); }

  Names ReadStringList(const std::wstring& document, const std::wstring& path);
  Names GetMemberNames(const std::wstring& document, const std::wstring& path);
  std::wstring GetString(const std::wstring& document, const std::wstring& path,
                         const JsonPathArguments& arguments = {});
  // The names of the presets kept here.
  Names ReadKindList() { return ReadStringList(kSettingsDocument, KindListPath(kind_)); }

  // These two save nothing.
  bool WriteStringList(const std::wstring& document, const std::wstring& path, const Names& list);
  bool Copy(const std::wstring& source, const std::wstring& target);

  // Writes each list at its path and saves. After a failure the document is as it was, in memory too.
  bool SaveStringLists(const std::wstring& document,
                       std::initializer_list<std::pair<std::wstring, Names>> lists);

 protected:
  Storage(Kind kind, std::shared_ptr<Auth> auth);

  bool MayWrite(const std::wstring& name);

 private:
  const Json::Value& Readable(const std::wstring& name);

  const Kind kind_;
  const std::shared_ptr<Auth> auth_;
};

// Keeps each document as compact JSON text. One that cannot be read is a null value, ready to be filled.
class TextStorage : public Storage {
 public:
  Json::Value* Get(const std::wstring& name) final { return &Fetch(name).value; }
  bool Save(const std::wstring& name) final;
  bool Remove(const std::wstring& name) final;
  bool WasRead(const std::wstring& name) final { return Fetch(name).was_read; }

 protected:
  using Storage::Storage;

  void ClearDocument(const std::wstring& name) { cache_[name] = {}; }

 private:
  struct Document {
    Json::Value value;
    bool was_read = false;
  };

  virtual std::optional<Bytes> ReadText(const std::wstring& name) = 0;
  virtual bool WriteText(const std::wstring& name, ByteView text) = 0;
  virtual bool DeleteText(const std::wstring& name) = 0;

  Document& Fetch(const std::wstring& name);

  std::map<std::wstring, Document> cache_;
};

}  // namespace vasko::Shortcut
