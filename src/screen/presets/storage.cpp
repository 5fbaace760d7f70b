// What all preset storages share: the permission checks, and the documents held in memory.
#include "screen/presets/storage.h"

#include "common/util/json_access.h"
#include "common/util/json_text.h"
#include "screen/presets/required.h"

namespace vasko::Shortcut {

std::wstring KindListPath(Kind kind) {
  static constexpr const wchar_t* kKindNames[] = {L"factory", L"shared", L"personal"};
  return std::wstring(kKindNames[kind]) + L"_shortcuts";
}

Storage::Storage(Kind kind, std::shared_ptr<Auth> auth) : kind_(kind), auth_(std::move(auth)) {
  Require(auth_, "auth");
}

bool Storage::MayWrite(const std::wstring& name) {
  return Exists(name) ? Permission().can_overwrite : Permission().can_create;
}

const Json::Value& Storage::Readable(const std::wstring& name) {
  const Json::Value* document = Permission().can_read ? Get(name) : nullptr;
  return document ? *document : Json::Value::nullSingleton();
}

Names Storage::ReadStringList(const std::wstring& document, const std::wstring& path) {
  return JsonGetStringArray(Readable(document), path);
}

Names Storage::GetMemberNames(const std::wstring& document, const std::wstring& path) {
  return JsonGetMemberNames(Readable(document), path);
}

std::wstring Storage::GetString(const std::wstring& document, const std::wstring& path,
                                const JsonPathArguments& arguments) {
  return JsonGetString(Readable(document), path, arguments);
}

bool Storage::WriteStringList(const std::wstring& document, const std::wstring& path, const Names& list) {
  Json::Value* root = MayWrite(document) ? Get(document) : nullptr;
  if (!root) return false;
  JsonSetStringArray(*root, path, list);
  return true;
}

bool Storage::Copy(const std::wstring& source, const std::wstring& target) {
  if (!Permission().can_read || !MayWrite(target)) return false;
  const Json::Value* from = Get(source);
  Json::Value* to = Get(target);
  if (!from || !to) return false;
  *to = *from;
  return true;
}

bool Storage::SaveStringLists(const std::wstring& document,
                              std::initializer_list<std::pair<std::wstring, Names>> lists) {
  Json::Value* root = Get(document);
  // Saving over a document that could not be read would lose its other lists.
  if (!root || (!WasRead(document) && Exists(document))) return false;

  Json::Value before = *root;
  const auto write = [&](const auto& list) { return WriteStringList(document, list.first, list.second); };
  if (std::ranges::all_of(lists, write) && Save(document)) return true;
  root->swap(before);
  return false;
}

TextStorage::Document& TextStorage::Fetch(const std::wstring& name) {
  if (const auto found = cache_.find(name); found != cache_.end()) return found->second;
  Document document;
  if (const auto bytes = ReadText(name)) {
    const std::string_view text = AsText(*bytes);
    // A damaged text is worth whatever stands before the damage.
    ParseJson(text.substr(0, text.find('\0')), document.value);
    document.was_read = true;
  }
  return cache_[name] = std::move(document);
}

bool TextStorage::Save(const std::wstring& name) {
  if (!MayWrite(name)) return false;
  Document& document = Fetch(name);
  if (!WriteText(name, AsBytes(WriteCompactJson(document.value)))) return false;
  document.was_read = true;
  return true;
}

bool TextStorage::Remove(const std::wstring& name) {
  return (Permission().can_delete || !Exists(name)) && DeleteText(name);
}

}  // namespace vasko::Shortcut
