// The sample core's smaller interfaces: wordings, paper, plug-ins, the protector and the job's values.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/host/databases.h"
#include "common/host/event_params.h"
#include "common/host/value_protector.h"
#include "sample/core/call_log.h"

namespace vasko::sample {

class Wordings final : public LangDB {
 public:
  explicit Wordings(CallLog& log) : log_(log) {}

  // Adds the texts of a JSON object.
  void Load(const std::string& json);

  // "key" is the plain wording, "key@label" replaces it on labels, "key@balloon" is the feature's own balloon
  // message, and "feature/element" is the wording of an element.
  std::map<std::wstring, std::wstring> texts;
  // Empty is answered as null.
  std::wstring language = L"en";
  std::wstring alternate_language;

 private:
  const wchar_t* DoGetWording(const wchar_t* key, std::uint32_t flag) override;
  const wchar_t* DoGetElementWording(const wchar_t* feature, const wchar_t* element,
                                     std::uint32_t flag) override;
  const wchar_t* DoGetLanguage() override;
  const wchar_t* DoGetAlternateLanguage() override;

  const wchar_t* Find(const std::wstring& key, const wchar_t* otherwise) const;

  CallLog& log_;
};

class Papers final : public PaperDB {
 public:
  explicit Papers(CallLog& log) : log_(log) {}

  // By the second name of a request. The numbers are answered as they stand, in any unit.
  std::map<std::wstring, PaperPair> sizes;
  PaperPair margin{};
  // Empty is answered as null.
  std::wstring selector;
  // The arguments of each request, separated by blanks.
  std::vector<std::wstring> requests;

 private:
  HostBool DoGetPaperSize(PaperPair* out, const wchar_t* first_name, const wchar_t* second_name,
                          std::uint32_t unit, std::int32_t a, std::int32_t b) override;
  HostBool DoGetPrintableSize(PaperPair* out, const wchar_t* first_name, const wchar_t* second_name,
                              std::uint32_t unit, std::int32_t a, std::int32_t b) override;
  HostBool DoGetPrintableOffset(PaperPair* out, const wchar_t* first_name, const wchar_t* second_name,
                                std::uint32_t unit, std::int32_t a, std::int32_t b) override;
  const wchar_t* DoGetSelector() override;

  bool Find(PaperPair* out, const wchar_t* first_name, const wchar_t* second_name, std::uint32_t unit,
            std::int32_t a, std::int32_t b);

  CallLog& log_;
};

class Plugins final : public PluginHostIF {
 public:
  explicit Plugins(CallLog& log) : log_(log) {}

  // What the plug-in's screen does.
  std::function<void(HWND owner, PrintDatabasesIF* databases, bool right_to_left)> screen;
  // "Load file", "Run file entry" and "Unload file".
  std::vector<std::wstring> requests;

 private:
  void DoLoadPlugin(const wchar_t* file) override;
  void DoUnloadPlugin(const wchar_t* file) override;
  void DoRunPlugin(const wchar_t* file, const wchar_t* entry, HWND owner, PrintDatabasesIF* databases,
                   bool right_to_left) override;

  CallLog& log_;
};

// Protects with the user's own key (CryptProtectData). Bytes that cannot be restored come back empty.
class Protector final : public ValueProtectorIF {
 public:
  explicit Protector(CallLog& log) : log_(log) {}

 private:
  ByteArrayBuffer* DoProtect(ByteArrayBuffer* result, const ByteArrayBuffer& in) override;
  ByteArrayBuffer* DoUnprotect(ByteArrayBuffer* result, const ByteArrayBuffer& in) override;

  ByteArrayBuffer* Lend(ByteArrayBuffer* result, ByteView bytes);

  CallLog& log_;
};

class JobValues final : public JobValueStoreIF {
 public:
  explicit JobValues(CallLog& log) : log_(log) {}

  std::map<std::wstring, std::wstring> values;
  // Every name that was to be removed, in order.
  std::vector<std::wstring> removed;

 private:
  void DoRemoveValue(const wchar_t* name) override;

  CallLog& log_;
};

}  // namespace vasko::sample
