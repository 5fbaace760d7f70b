// The host's print databases: features, wordings and paper.
#pragma once

#include "common/util/win32.h"

#include <cstdint>

#include "common/host/host_object.h"
#include "common/host/records.h"

namespace vasko {

class PrintDatabasesIF;

// The printer's features and their values. What it lends is best taken through "common/host/borrowed.h".
class CapsDB : public HostObject {
 public:
  // Neither list is given back.
  const NameListNode* GetFeatureNames() {
    return TrappingFaults([&] { return DoGetFeatureNames(); });
  }
  const NameListNode* GetOptionNames() {
    return TrappingFaults([&] { return DoGetOptionNames(); });
  }
  // Null for an unknown name; else to be given back with FreeValue.
  wchar_t* GetValue(const wchar_t* name) {
    return TrappingFaults([&] { return DoGetValue(name); });
  }
  // Null for an unknown name; else to be given back with ReleaseFeature.
  FeatureRecord* GetFeature(const wchar_t* name) {
    return TrappingFaults([&] { return DoGetFeature(name); });
  }
  // To be given back with ReleaseDataItems, even when null.
  DataItemNode* GetDataItems(const wchar_t* name) {
    return TrappingFaults([&] { return DoGetDataItems(name); });
  }
  void FreeValue(wchar_t* value) {
    TrappingFaults([&] { return DoFreeValue(value); });
  }
  void ReleaseFeature(FeatureRecord* record) {
    TrappingFaults([&] { return DoReleaseFeature(record); });
  }
  void ReleaseDataItems(DataItemNode* items) {
    TrappingFaults([&] { return DoReleaseDataItems(items); });
  }
  // False when the value was refused. The flag is 1 while a job's values are prepared, else 0.
  bool SetValue(const wchar_t* name, const wchar_t* value, std::uint32_t flag) {
    return TrappingFaults([&] { return DoSetValue(name, value, flag); }) != 0;
  }
  void SetMultiple(const wchar_t* json_object) {
    TrappingFaults([&] { return DoSetMultiple(json_object); });
  }
  // A dialog has reset its own value of this string feature to the default.
  void NotifyStringValue(const wchar_t* name) {
    TrappingFaults([&] { return DoNotifyStringValue(name); });
  }
  // Names the other features whose defaults a screen restores.
  void ApplyNameList(const wchar_t* json_array) {
    TrappingFaults([&] { return DoApplyNameList(json_array); });
  }
  std::uint32_t ApplySettings(std::uint32_t word) {
    return TrappingFaults([&] { return DoApplySettings(word); });
  }
  // May be null.
  const wchar_t* GetModelName() {
    return TrappingFaults([&] { return DoGetModelName(); });
  }

 protected:
  ~CapsDB() = default;

 private:
  virtual void Slot1() {}
  virtual void Slot2() {}
  virtual const NameListNode* DoGetFeatureNames() = 0;  // 3
  virtual const NameListNode* DoGetOptionNames() = 0;   // 4
  virtual void Slot5() {}
  virtual wchar_t* DoGetValue(const wchar_t* name) = 0;          // 6
  virtual FeatureRecord* DoGetFeature(const wchar_t* name) = 0;  // 7
  virtual void Slot8() {}
  virtual void Slot9() {}
  virtual DataItemNode* DoGetDataItems(const wchar_t* name) = 0;  // 10
  virtual void DoFreeValue(wchar_t* value) = 0;                   // 11
  virtual void DoReleaseFeature(FeatureRecord* record) = 0;       // 12
  virtual void Slot13() {}
  virtual void DoReleaseDataItems(DataItemNode* items) = 0;                                        // 14
  virtual HostBool DoSetValue(const wchar_t* name, const wchar_t* value, std::uint32_t flag) = 0;  // 15
  virtual void DoSetMultiple(const wchar_t* json_object) = 0;                                      // 16
  virtual void DoNotifyStringValue(const wchar_t* name) = 0;                                       // 17
  virtual void DoApplyNameList(const wchar_t* json_array) = 0;                                     // 18
  virtual std::uint32_t DoApplySettings(std::uint32_t word) = 0;                                   // 19
  virtual const wchar_t* DoGetModelName() = 0;                                                     // 20
};

// Wordings. Every text stays the host's and may be null: copy it at once.
class LangDB : public HostObject {
 public:
  // Flags of GetWording.
  static constexpr std::uint32_t kPlain = 0;
  static constexpr std::uint32_t kBalloon = 1;
  static constexpr std::uint32_t kLabel = 2;

  // Empty when the key has no wording.
  const wchar_t* GetWording(const wchar_t* key, std::uint32_t flag) {
    return TrappingFaults([&] { return DoGetWording(key, flag); });
  }
  const wchar_t* GetElementWording(const wchar_t* feature, const wchar_t* element, std::uint32_t flag) {
    return TrappingFaults([&] { return DoGetElementWording(feature, element, flag); });
  }
  const wchar_t* GetLanguage() {
    return TrappingFaults([&] { return DoGetLanguage(); });
  }
  const wchar_t* GetAlternateLanguage() {
    return TrappingFaults([&] { return DoGetAlternateLanguage(); });
  }

 protected:
  ~LangDB() = default;

 private:
  virtual const wchar_t* DoGetWording(const wchar_t* key, std::uint32_t flag) = 0;  // 1
  virtual const wchar_t* DoGetElementWording(const wchar_t* feature, const wchar_t* element,
                                             std::uint32_t flag) = 0;  // 2
  virtual const wchar_t* DoGetLanguage() = 0;                          // 3
  virtual const wchar_t* DoGetAlternateLanguage() = 0;                 // 4
};

// Paper geometry. Units are 1 inch, 2 point, 3 pixel or 0; `a` and `b` are 16-bit numbers or -1.
class PaperDB : public HostObject {
 public:
  // Each is true when it filled the pair.
  bool GetPaperSize(PaperPair* out, const wchar_t* first_name, const wchar_t* second_name, std::uint32_t unit,
                    std::int32_t a, std::int32_t b) {
    return TrappingFaults([&] { return DoGetPaperSize(out, first_name, second_name, unit, a, b); }) != 0;
  }
  bool GetPrintableSize(PaperPair* out, const wchar_t* first_name, const wchar_t* second_name,
                        std::uint32_t unit, std::int32_t a, std::int32_t b) {
    return TrappingFaults([&] { return DoGetPrintableSize(out, first_name, second_name, unit, a, b); }) != 0;
  }
  bool GetPrintableOffset(PaperPair* out, const wchar_t* first_name, const wchar_t* second_name,
                          std::uint32_t unit, std::int32_t a, std::int32_t b) {
    return TrappingFaults([&] { return DoGetPrintableOffset(out, first_name, second_name, unit, a, b); }) !=
           0;
  }
  // The name of the feature that selects the paper, or null.
  const wchar_t* GetSelector() {
    return TrappingFaults([&] { return DoGetSelector(); });
  }

 protected:
  ~PaperDB() = default;

 private:
  virtual HostBool DoGetPaperSize(PaperPair* out, const wchar_t* first_name, const wchar_t* second_name,
                                  std::uint32_t unit, std::int32_t a, std::int32_t b) = 0;  // 1
  virtual HostBool DoGetPrintableSize(PaperPair* out, const wchar_t* first_name, const wchar_t* second_name,
                                      std::uint32_t unit, std::int32_t a, std::int32_t b) = 0;  // 2
  virtual HostBool DoGetPrintableOffset(PaperPair* out, const wchar_t* first_name, const wchar_t* second_name,
                                        std::uint32_t unit, std::int32_t a, std::int32_t b) = 0;  // 3
  virtual void Slot4() {}
  virtual const wchar_t* DoGetSelector() = 0;  // 5
};

// Runs screens that live in other libraries: load, run, unload.
class PluginHostIF : public HostObject {
 public:
  void LoadPlugin(const wchar_t* file) {
    TrappingFaults([&] { return DoLoadPlugin(file); });
  }
  // Returns when the plug-in's screen is done.
  void RunPlugin(const wchar_t* file, const wchar_t* entry, HWND owner, PrintDatabasesIF* databases,
                 bool right_to_left) {
    TrappingFaults([&] { return DoRunPlugin(file, entry, owner, databases, right_to_left); });
  }
  void UnloadPlugin(const wchar_t* file) {
    TrappingFaults([&] { return DoUnloadPlugin(file); });
  }

 protected:
  ~PluginHostIF() = default;

 private:
  virtual void DoLoadPlugin(const wchar_t* file) = 0;    // 1
  virtual void DoUnloadPlugin(const wchar_t* file) = 0;  // 2
  virtual void DoRunPlugin(const wchar_t* file, const wchar_t* entry, HWND owner, PrintDatabasesIF* databases,
                           bool right_to_left) = 0;  // 3
};

// The databases of one print event. Ask again before each use.
class PrintDatabasesIF : public HostObject {
 public:
  CapsDB* GetCapsDB() {
    return TrappingFaults([&] { return DoGetCapsDB(); });
  }
  LangDB* GetLangDB() {
    return TrappingFaults([&] { return DoGetLangDB(); });
  }
  PaperDB* GetPaperDB() {
    return TrappingFaults([&] { return DoGetPaperDB(); });
  }
  // May be null.
  PluginHostIF* GetPluginHost() {
    return TrappingFaults([&] { return DoGetPluginHost(); });
  }
  // May be null.
  const UIOptions* GetUIOptions() {
    return TrappingFaults([&] { return DoGetUIOptions(); });
  }

 protected:
  ~PrintDatabasesIF() = default;

 private:
  virtual CapsDB* DoGetCapsDB() = 0;    // 1
  virtual LangDB* DoGetLangDB() = 0;    // 2
  virtual PaperDB* DoGetPaperDB() = 0;  // 3
  virtual void Slot4() {}
  virtual void Slot5() {}
  virtual void Slot6() {}
  virtual PluginHostIF* DoGetPluginHost() = 0;  // 7
  virtual void Slot8() {}
  virtual void Slot9() {}
  virtual const UIOptions* DoGetUIOptions() = 0;  // 10
};

}  // namespace vasko
