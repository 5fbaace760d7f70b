// The popup store in the current user's registry.
#pragma once

#include <vector>

#include "hook/popup/vasko_storage.h"

namespace vasko {

// All of a driver's printers share one key. The current job code is named after the printer's directory, so
// printers with the same directory share it; a printer's "icon code" records under which directory it last
// wrote. Every other value carries the printer's name.
class VaskoRegistryStorage final : public VaskoStorageIF {
 public:
  explicit VaskoRegistryStorage(const StorageContext& context);

  std::optional<Bytes> GetDefaultJobCode() override;
  // Falls back on what earlier versions of the driver stored, and then on the job-code library.
  std::optional<Bytes> GetCurrentJobCode() override;
  std::optional<Bytes> GetTemporary(const std::wstring& name) override;
  bool SetDefaultJobCode(ByteView bytes) override;
  bool SetCurrentJobCode(ByteView bytes) override;
  bool SetTemporary(const std::wstring& name, ByteView bytes) override;
  // Leaves the value that the directory's other printers share.
  void ClearCurrentJobCode() override;
  void DeleteTemporary(const std::wstring& name) override;
  bool GetPopupResult(const std::wstring& name) override;
  void SetPopupResult(const std::wstring& name, bool result) override;
  void DeletePopupResult(const std::wstring& name) override;
  bool Remove(const std::wstring&) override { return false; }

 private:
  std::wstring MakeValueName(const std::wstring& name) const { return name + L"::" + context_.printer_name; }
  std::wstring MakeTemporaryName(const std::wstring& name) const {
    return MakeValueName(L"temporary_" + name);
  }
  std::wstring MakePopupResultName(const std::wstring& name) const {
    return MakeValueName(L"popupresult_" + name);
  }

  std::optional<Bytes> ReadProtected(const std::wstring& name, const std::wstring& key) const;
  bool WriteProtected(const std::wstring& name, ByteView bytes) const;

  std::optional<std::wstring> ReadPrinterIconCode() const;
  bool IsDirectoryNameShared(const std::wstring& directory) const;
  bool UpdatePrinterIconCode() const;
  // The value names of the other printers' icon codes that name the directory.
  std::vector<std::wstring> OtherIconCodes(HKEY root, const std::wstring& directory) const;

  const std::wstring driver_key_;
  const std::wstring directory_key_;
};

}  // namespace vasko
