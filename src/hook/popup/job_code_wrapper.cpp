// The calls into the job-code library, each behind a fault trap.
#include "hook/popup/job_code_wrapper.h"

#include <algorithm>
#include <utility>

#include "common/host/host_lock.h"
#include "common/system/registry_util.h"
#include "common/util/guards.h"
#include "common/util/text_encoding.h"

namespace vasko {
namespace {

using JobCodeLibrary::DecodingTable;
using JobCodeLibrary::ItemTable;
using JobCodeLibrary::Mode;

constexpr wchar_t kUserCodeKey[] = L"Software\\QORVA\\JOBCODE\\JCUserCode";

// Asks `fill(buffer, capacity, &size)` for the size, then for the bytes.
template <class Fill>
std::optional<Bytes> FetchSized(Fill fill) {
  std::uint32_t size = 0;
  TrappingFaults([&] { fill(nullptr, 0, &size); });
  if (size == 0) return std::nullopt;
  Bytes buffer(size);
  if (TrappingFaults([&] { return fill(buffer.data(), buffer.size(), &size); }) != 0) return std::nullopt;
  buffer.resize(std::min<std::size_t>(size, buffer.size()));
  return buffer;
}

// Up to the first NUL.
template <class Character>
std::basic_string<Character> TextIn(const Bytes& bytes) {
  const std::basic_string_view text(reinterpret_cast<const Character*>(bytes.data()),
                                    bytes.size() / sizeof(Character));
  return std::basic_string(text.substr(0, text.find(Character())));
}

}  // namespace

template <class Table>
void JobCodeWrapper::Dispose(const Table*& table) {
  if (const Table* filled = std::exchange(table, nullptr)) AtBoundary([&] { dispose_(filled); });
}

bool JobCodeWrapper::Load(const std::wstring& path, const std::wstring& name, CriticalSectionLock* lock,
                          bool no_connection) {
  Free();
  lock_ = lock;
  loaded_ = IgnoringErrors([&] {
    name_ = name;
    if (!Attach(path, no_connection)) {
      connection_ = 0;
      Dispose(items_);
      Dispose(decoding_);
      dispose_ = nullptr;
      library_.reset();
    }
    return true;
  });
  if (!loaded_) Free();
  return loaded_;
}

bool JobCodeWrapper::Attach(const std::wstring& path, bool no_connection) {
  library_ = DllFile::Create(path.c_str(), /*defer=*/false);
  if (!library_) return false;
  const auto get = library_->GetProc<JobCodeLibrary::GetInterface>("JCGetInterface");
  dispose_ = library_->GetProc<JobCodeLibrary::DisposeInterface>("JCDisposeInterface");
  if (!get || !dispose_) return false;

  const auto items_status = TrappingFaults([&] { return get(ItemTable::kId, &items_); });
  const auto decoding_status = TrappingFaults([&] { return get(DecodingTable::kId, &decoding_); });
  if (items_status != 0 || decoding_status != 0) return false;
  if (no_connection) return true;
  connected_ = TrappingFaults([&] { return items_->open(name_.c_str(), &connection_); }) == 0;
  return connected_;
}

// A step that faults does not keep the others from giving back what they hold.
void JobCodeWrapper::Free() {
  if (const auto context = std::exchange(context_, 0))
    AtBoundary([&] { decoding_->release_context(context); });
  if (const auto connection = std::exchange(connection_, 0)) AtBoundary([&] { items_->close(connection); });
  Dispose(decoding_);
  Dispose(items_);
  // It would point into a library that is gone.
  dispose_ = nullptr;
  library_.reset();
  loaded_ = connected_ = false;
}

template <class Read>
JobCodeWrapper::Text JobCodeWrapper::ReadConnected(Read read) {
  const HostLockScope locked(lock_);
  if (!loaded_) return std::nullopt;
  if (!connected_) return std::wstring();
  return read();
}

JobCodeWrapper::Text JobCodeWrapper::GetItem(Item item) {
  return ReadConnected([&] { return ReceiveText(item); });
}

// A text without a double quote is both names.
JobCodeWrapper::Text JobCodeWrapper::FileNamePart(bool second) {
  return ReadConnected([&] {
    const std::wstring names = ReceiveText(Item::FileNames).value_or(L"");
    const std::size_t quote = names.find(L'"');
    if (quote == std::wstring::npos) return names;
    return second ? names.substr(quote + 1) : names.substr(0, quote);
  });
}

JobCodeWrapper::Text JobCodeWrapper::GetUserCode() {
  return ReadConnected([&] {
    const auto encoded = RegistryUtil::ReadBinary(HKEY_CURRENT_USER, kUserCodeKey, name_);
    return encoded ? DecodeToText(*encoded) : std::nullopt;
  });
}

std::optional<Bytes> JobCodeWrapper::Receive(Item item, Mode mode) {
  if (!connected_) return std::nullopt;
  auto bytes = FetchSized([&](void* buffer, std::uint32_t capacity, std::uint32_t* size) {
    return items_->receive(connection_, item, mode, buffer, capacity, size);
  });
  if (bytes && bytes->empty()) bytes.reset();
  return bytes;
}

JobCodeWrapper::Text JobCodeWrapper::ReceiveText(Item item) {
  const auto bytes = Receive(item, Mode::Text);
  return bytes ? Text(TextIn<wchar_t>(*bytes)) : std::nullopt;
}

std::optional<Bytes> JobCodeWrapper::ReceiveBinary(Item item) { return Receive(item, Mode::Binary); }

std::optional<std::string> JobCodeWrapper::DecodeBuffer(ByteView encoded) {
  if (!decoding_) return std::nullopt;
  return IgnoringErrors([&]() -> std::optional<std::string> {
    const bool ready = TrappingFaults([&] {
      if (!context_) decoding_->make_context(DecodingTable::kContextKind, &context_);
      return context_ && decoding_->set_parameter(context_, DecodingTable::kKeyParameter, parameter_.data(),
                                                  parameter_.size()) == 0;
    });
    if (!ready) return std::nullopt;
    const auto decoded = FetchSized([&](void* buffer, std::uint32_t capacity, std::uint32_t* size) {
      return decoding_->decode(context_, encoded.data(), encoded.size(), buffer, capacity, size);
    });
    if (!decoded) return std::nullopt;
    return TextIn<char>(*decoded);
  });
}

JobCodeWrapper::Text JobCodeWrapper::DecodeToText(ByteView encoded) {
  if (!loaded_) return std::nullopt;
  return MultiByteToWide(DecodeBuffer(encoded).value_or(""), CP_THREAD_ACP);
}

}  // namespace vasko
