// What the popups keep for a user from one job to the next.
#pragma once

#include "common/util/win32.h"

#include <memory>
#include <optional>
#include <string>

#include "common/util/bytes.h"

namespace vasko {

class ValueProtectorIF;
struct CriticalSectionLock;

// Whose store it is. The pointers are the host's, and good for one event.
struct StorageContext {
  HINSTANCE module;
  CriticalSectionLock* lock;
  ValueProtectorIF* protector;
  std::wstring driver_name = {};
  std::wstring directory_name = {};
  // The per-printer name.
  std::wstring printer_name = {};
};

// Every block passes through the host's protector on its way in and out. A failure, the protector's included,
// is a result: no bytes, or false.
class VaskoStorageIF {
 public:
  virtual ~VaskoStorageIF() = default;

  virtual std::optional<Bytes> GetDefaultJobCode() = 0;
  virtual std::optional<Bytes> GetCurrentJobCode() = 0;
  virtual std::optional<Bytes> GetTemporary(const std::wstring& name) = 0;
  virtual bool SetDefaultJobCode(ByteView bytes) = 0;
  virtual bool SetCurrentJobCode(ByteView bytes) = 0;
  virtual bool SetTemporary(const std::wstring& name, ByteView bytes) = 0;
  virtual void ClearCurrentJobCode() = 0;
  virtual void DeleteTemporary(const std::wstring& name) = 0;

  // True until it is set otherwise.
  virtual bool GetPopupResult(const std::wstring& name) = 0;
  virtual void SetPopupResult(const std::wstring& name, bool result) = 0;
  virtual void DeletePopupResult(const std::wstring& name) = 0;

  virtual bool Remove(const std::wstring& name) = 0;

 protected:
  explicit VaskoStorageIF(StorageContext context) : context_(std::move(context)) {}

  // Both answer nothing when the protector fails.
  std::optional<Bytes> Protect(ByteView plain) const;
  std::optional<Bytes> Unprotect(ByteView stored) const;

  const StorageContext context_;
};

enum class StorageKind { Registry = 0, File = 1 };

namespace VaskoStorageFactory {

// Null when a pointer of the context is null, one of its names is empty, or the kind is unknown.
std::unique_ptr<VaskoStorageIF> Create(const StorageContext& context, StorageKind kind);

}  // namespace VaskoStorageFactory

}  // namespace vasko
