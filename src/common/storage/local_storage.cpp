// The local storage: its writable documents, the user's layer and the snapshots.
#include "common/storage/local_storage.h"

#include <json/writer.h>

#include <new>

#include "common/system/driver_folders.h"
#include "common/system/file_util.h"
#include "common/system/path_text.h"
#include "common/util/guards.h"
#include "common/util/json_text.h"
#include "common/util/make_shared.h"

namespace vasko {

std::unique_ptr<LocalStorage> LocalStorage::Create(const std::wstring& first_name,
                                                   const std::wstring& second_name,
                                                   const std::wstring& archive_path,
                                                   std::vector<std::wstring> extensions,
                                                   const std::wstring& tag) {
  auto storage =
      MakeUnique(new (std::nothrow) LocalStorage(first_name, second_name), "Bad Allocation : LocalStorage");
  const std::wstring shared_folder = GetUserDriverFolder(first_name, kCommonFolderName, /*no_user=*/true);
  auto read_only = IgnoringErrors(
      [&] { return std::make_unique<ReadOnly>(archive_path, std::move(extensions), shared_folder, tag); });
  storage->read_only_ = OrThrow(std::move(read_only), "Bad Allocation : LocalStorage::ReadOnly");
  return storage;
}

LocalStorage::LocalStorage(std::wstring first_name, std::wstring second_name)
    : first_name_(std::move(first_name)), second_name_(std::move(second_name)) {}

LocalStorage::~LocalStorage() = default;

Json::Value* LocalStorage::GetDocument(const std::wstring& folder, const std::wstring& name) {
  if (name.empty()) return nullptr;
  std::wstring key = DocumentKey(folder, name);
  auto found = state_.documents.find(key);
  if (found == state_.documents.end()) {
    found = state_.documents.emplace(std::move(key), LoadDocument(folder, name)).first;
  }
  return &found->second;
}

JsonKind LocalStorage::GetValueKind(const std::wstring& folder, const std::wstring& name,
                                    const std::wstring& path, const JsonPathArguments& arguments) {
  const Json::Value* document = GetDocument(folder, name);
  return document ? JsonGetKind(*document, path, arguments) : JsonKind::Null;
}

std::vector<std::wstring> LocalStorage::GetMemberNames(const std::wstring& folder, const std::wstring& name,
                                                       const std::wstring& path,
                                                       const JsonPathArguments& arguments) {
  const Json::Value* document = GetDocument(folder, name);
  return document ? JsonGetMemberNames(*document, path, arguments) : std::vector<std::wstring>();
}

unsigned LocalStorage::GetSize(const std::wstring& folder, const std::wstring& name, const std::wstring& path,
                               const JsonPathArguments& arguments) {
  const Json::Value* document = GetDocument(folder, name);
  return document ? JsonGetSize(*document, path, arguments) : 0;
}

bool LocalStorage::Save(const std::wstring& folder, const std::wstring& name, bool styled) {
  const Json::Value* document = GetDocument(folder, name);
  if (!document) return false;
  const std::string text = styled ? Json::StyledWriter().write(*document) : WriteCompactJson(*document);
  return WriteUserFile(AsBytes(text), folder, name);
}

JsonKind LocalStorage::GetTempValueKind(const std::wstring& path, const JsonPathArguments& arguments) const {
  return JsonGetKind(state_.temporary, path, arguments);
}

void LocalStorage::SetTempStringList(const std::wstring& path, const std::vector<std::wstring>& texts,
                                     const JsonPathArguments& arguments) {
  JsonSetStringArray(state_.temporary, path, texts, arguments);
}

bool LocalStorage::Exists(const std::wstring& folder, const std::wstring& name, Layer where) {
  if (where != Layer::ReadOnly) {
    const std::wstring path = RelativeFilePath(folder, name);
    if (IsOnDisk(path) || unsaved_copies_.contains(path)) return true;
  }
  return where != Layer::User && read_only_->Contains(folder, name);
}

std::optional<Bytes> LocalStorage::ReadFile(const std::wstring& folder, const std::wstring& name,
                                            Layer where) {
  if (where != Layer::ReadOnly) {
    if (auto bytes = ReadUserFile(RelativeFilePath(folder, name))) return bytes;
  }
  if (where == Layer::User) return std::nullopt;
  return read_only_->ReadBytes(folder, name);
}

std::optional<Json::Value> LocalStorage::LoadUserDocument(const std::wstring& folder,
                                                          const std::wstring& name,
                                                          const SyntaxErrorHandler& on_error) {
  const std::wstring path = RelativeFilePath(folder, name);
  const auto bytes = ReadUserFile(path);
  return bytes ? ParseDocument(*bytes, path, on_error) : std::nullopt;
}

bool LocalStorage::WriteUserFile(ByteView bytes, const std::wstring& folder, const std::wstring& name) {
  const std::wstring path = RelativeFilePath(folder, name);
  if (const auto file = UserFilePath(path); file && FileUtil::Write(*file, bytes)) return true;
  unsaved_copies_.insert_or_assign(path, Bytes(bytes.begin(), bytes.end()));
  return false;
}

void LocalStorage::PushState() { snapshots_.push_back(state_); }

void LocalStorage::DropState() {
  if (!snapshots_.empty()) snapshots_.pop_back();
}

void LocalStorage::RestoreState() {
  if (snapshots_.empty()) return;
  state_ = std::move(snapshots_.back());
  snapshots_.pop_back();
}

const std::wstring& LocalStorage::UserFolder() {
  if (user_folder_.empty()) user_folder_ = GetUserDriverFolder(first_name_, second_name_, /*no_user=*/false);
  return user_folder_;
}

// The user's document replaces the archive's whole; the two are never merged.
Json::Value LocalStorage::LoadDocument(const std::wstring& folder, const std::wstring& name) {
  if (auto users = LoadUserDocument(folder, name, ShowJsonSyntaxError)) return std::move(*users);
  const Json::Value* shipped = read_only_->GetDocument(folder, name);
  return shipped ? *shipped : Json::Value();
}

// An empty folder, or one without its drive, would have Windows take the application's current folder.
std::optional<std::wstring> LocalStorage::UserFilePath(const std::wstring& relative_path) {
  if (!IsFullPath(UserFolder()) || !StaysInsideFolder(relative_path)) return std::nullopt;
  return UserFolder() + relative_path;
}

bool LocalStorage::IsOnDisk(const std::wstring& relative_path) {
  const auto file = UserFilePath(relative_path);
  return file && FileUtil::Exists(*file);
}

std::optional<Bytes> LocalStorage::ReadUserFile(const std::wstring& relative_path) {
  if (Bytes bytes; IsOnDisk(relative_path) && FileUtil::Read(*UserFilePath(relative_path), bytes))
    return bytes;
  const auto copy = unsaved_copies_.find(relative_path);
  if (copy == unsaved_copies_.end()) return std::nullopt;
  return copy->second;
}

}  // namespace vasko
