// The popup store as files in a folder that all users of a driver share.
#pragma once

#include "hook/popup/vasko_storage.h"

namespace vasko {

// Keeps the two job codes and nothing else.
class VaskoFileStorage final : public VaskoStorageIF {
 public:
  explicit VaskoFileStorage(const StorageContext& context) : VaskoStorageIF(context) {}

  std::optional<Bytes> GetDefaultJobCode() override { return Read(kDefaultJobCode); }
  std::optional<Bytes> GetCurrentJobCode() override { return Read(kCurrentJobCode); }
  bool SetDefaultJobCode(ByteView bytes) override { return Write(kDefaultJobCode, bytes); }
  bool SetCurrentJobCode(ByteView bytes) override { return Write(kCurrentJobCode, bytes); }
  bool Remove(const std::wstring& name) override;

  std::optional<Bytes> GetTemporary(const std::wstring&) override { return std::nullopt; }
  bool SetTemporary(const std::wstring&, ByteView) override { return false; }
  void ClearCurrentJobCode() override {}
  void DeleteTemporary(const std::wstring&) override {}
  bool GetPopupResult(const std::wstring&) override { return true; }
  void SetPopupResult(const std::wstring&, bool) override {}
  void DeletePopupResult(const std::wstring&) override {}

 private:
  static constexpr wchar_t kDefaultJobCode[] = L"default_jobcode";
  static constexpr wchar_t kCurrentJobCode[] = L"current_jobcode";

  bool EnsureFolder();
  std::wstring PathOf(const std::wstring& name) const { return folder_ + name + L".dat"; }
  std::optional<Bytes> Read(const std::wstring& name);
  bool Write(const std::wstring& name, ByteView bytes);

  std::wstring folder_;
};

}  // namespace vasko
