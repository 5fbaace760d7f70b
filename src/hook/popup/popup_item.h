// The job values behind the popups, and the rules that act on them before and after the dialogs.
#pragma once

#include "common/util/win32.h"

#include <map>
#include <memory>
#include <string>

#include "common/util/bytes.h"
#include "hook/popup/popups.h"

namespace vasko {

class CapsDB;
class JobValueStoreIF;
class PrintDatabasesIF;
class PrinterHandleIF;
class Serialize;
class VaskoStorageIF;
struct CriticalSectionLock;

// Nothing here throws: what cannot be read is empty or false, and what cannot be saved is not saved.
class PopupItem {
 public:
  // Notes the job's values as they are now. Null when an argument is null or there is no capability database.
  static std::unique_ptr<PopupItem> Create(HINSTANCE module, CriticalSectionLock* lock,
                                           PrinterHandleIF* printer, VaskoStorageIF* store,
                                           PrintDatabasesIF* databases);
  ~PopupItem();

  // In the order in which they are shown, each in the form in which it is switched on.
  PopupNames GetEnabledPopups() const;

  std::wstring GetCapsValue(const std::wstring& name) const;
  bool HasFeature(const std::wstring& name) const;
  // Whether it is a string feature whose length limits are in force.
  bool IsStringFeature(const std::wstring& name) const;
  // From the user's stored job code, read anew.
  std::wstring GetStoredValue(const std::wstring& name) const;

  // Before the dialogs: empties each value whose display rule is "blank".
  void PrepareValues(const PopupNames& popups);
  // After the dialogs: stores the values as Create found them, but for those whose store rule is "yes",
  // which are stored as they are now.
  void SaveValues(const PopupNames& popups);

  static void ClearSensitiveValues(JobValueStoreIF* job_values);

 private:
  explicit PopupItem(VaskoStorageIF* store);

  void Init(HINSTANCE module, CriticalSectionLock* lock, PrinterHandleIF* printer,
            PrintDatabasesIF* databases);
  bool IsOn(const std::wstring& name) const { return GetCapsValue(name) == L"on"; }
  void LoadSettings();
  void AddSettings(std::initializer_list<const wchar_t*> values, const std::wstring& display,
                   const std::wstring& store);
  std::wstring GetSetting(const std::wstring& key) const;
  std::wstring GetDisplayRule(const std::wstring& key) const;
  std::wstring GetStoreRule(const std::wstring& key) const;
  Bytes SerializeJobValues() const;
  void MergeStoredValues(Bytes& fresh_values, const PopupNames& popups);

  VaskoStorageIF* const store_;
  CapsDB* caps_ = nullptr;
  // Null when the driver's archive names no values to keep.
  std::unique_ptr<Serialize> serializer_;
  Bytes initial_values_;
  // The built-in rules of the "ui_" popups, by rule key.
  std::map<std::wstring, std::wstring> settings_;
};

}  // namespace vasko
