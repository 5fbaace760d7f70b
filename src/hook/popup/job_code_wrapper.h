// One session with the external job-code library.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/system/dll_file.h"
#include "common/util/bytes.h"
#include "hook/popup/job_code_library.h"

namespace vasko {

struct CriticalSectionLock;

class JobCodeWrapper {
 public:
  using Text = std::optional<std::wstring>;

  explicit JobCodeWrapper(const JobCodeLibrary::ParameterBlock& parameter) : parameter_(parameter) {}
  ~JobCodeWrapper() { Free(); }
  JobCodeWrapper(const JobCodeWrapper&) = delete;
  JobCodeWrapper& operator=(const JobCodeWrapper&) = delete;

  // False only when the library faults. One that is missing or refuses is loaded without a connection.
  // `name` is the per-printer name.
  bool Load(const std::wstring& path, const std::wstring& name, CriticalSectionLock* lock,
            bool no_connection);
  void Free();

  // Each holds the host's lock, and throws when the library faults. Nothing before Load and for what the
  // library cannot deliver; the empty text without a connection.
  Text GetUserId() { return GetItem(Item::UserId); }
  Text GetPassword() { return GetItem(Item::Password); }
  Text GetFileName() { return FileNamePart(/*second=*/false); }
  Text GetUserName() { return GetItem(Item::UserName); }
  Text GetDocumentServerFileName() { return FileNamePart(/*second=*/true); }
  Text GetDocumentServerPassword() { return GetItem(Item::DocumentServerPassword); }
  Text GetUserCode();
  Text GetLoginUserName() { return GetItem(Item::LoginUserName); }
  Text GetLoginPassword() { return GetItem(Item::LoginPassword); }
  Text GetBillingCode() { return GetItem(Item::BillingCode); }

  // These take no lock.
  Text ReceiveText(JobCodeLibrary::Item item);
  std::optional<Bytes> ReceiveBinary(JobCodeLibrary::Item item);
  std::optional<std::string> DecodeBuffer(ByteView encoded);
  // What cannot be decoded is the empty text.
  Text DecodeToText(ByteView encoded);

 private:
  using Item = JobCodeLibrary::Item;

  bool Attach(const std::wstring& path, bool no_connection);
  template <class Table>
  void Dispose(const Table*& table);
  template <class Read>
  Text ReadConnected(Read read);
  Text GetItem(Item item);
  Text FileNamePart(bool second);
  std::optional<Bytes> Receive(Item item, JobCodeLibrary::Mode mode);

  const JobCodeLibrary::ParameterBlock parameter_;
  std::wstring name_;
  CriticalSectionLock* lock_ = nullptr;
  std::unique_ptr<DllFile> library_;
  JobCodeLibrary::DisposeInterface dispose_ = nullptr;
  const JobCodeLibrary::ItemTable* items_ = nullptr;
  const JobCodeLibrary::DecodingTable* decoding_ = nullptr;
  JobCodeLibrary::Handle connection_ = 0;
  JobCodeLibrary::Handle context_ = 0;
  bool loaded_ = false;
  bool connected_ = false;
};

}  // namespace vasko
