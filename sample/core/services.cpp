// The sample core's smaller interfaces.
#include "sample/core/services.h"

#include <wincrypt.h>

#include <algorithm>

#include "common/host/borrowed.h"
#include "common/util/text_encoding.h"
#include "common/util/unique_handle.h"
#include "sample/core/feature.h"

namespace vasko::sample {
namespace {

const wchar_t* NullIfEmpty(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

// A record's free function gets nothing but the data, so the address of the log stands just before it.
void WINAPI TakeBackBytes(void* data) { static_cast<CallLog**>(data)[-1]->TakeBack(data); }

}  // namespace

void Wordings::Load(const std::string& json) {
  const Json::Value root = ParseOrThrow(json);
  for (const std::string& key : root.getMemberNames())
    texts[Utf8ToWide(key)] = Utf8ToWide(root[key].asString());
}

const wchar_t* Wordings::DoGetWording(const wchar_t* key, std::uint32_t flag) {
  log_.Called("GetWording");
  if (flag == kBalloon) return Find(key + std::wstring(L"@balloon"), L"");
  const wchar_t* plain = Find(key, L"");
  return flag == kLabel ? Find(key + std::wstring(L"@label"), plain) : plain;
}

const wchar_t* Wordings::DoGetElementWording(const wchar_t* feature, const wchar_t* element, std::uint32_t) {
  log_.Called("GetElementWording");
  return Find(CopyText(feature) + L"/" + CopyText(element), nullptr);
}

const wchar_t* Wordings::DoGetLanguage() {
  log_.Called("GetLanguage");
  return NullIfEmpty(language);
}

const wchar_t* Wordings::DoGetAlternateLanguage() {
  log_.Called("GetAlternateLanguage");
  return NullIfEmpty(alternate_language);
}

const wchar_t* Wordings::Find(const std::wstring& key, const wchar_t* otherwise) const {
  const auto found = texts.find(key);
  return found == texts.end() ? otherwise : found->second.c_str();
}

HostBool Papers::DoGetPaperSize(PaperPair* out, const wchar_t* first_name, const wchar_t* second_name,
                                std::uint32_t unit, std::int32_t a, std::int32_t b) {
  log_.Called("GetPaperSize");
  return Find(out, first_name, second_name, unit, a, b);
}

HostBool Papers::DoGetPrintableSize(PaperPair* out, const wchar_t* first_name, const wchar_t* second_name,
                                    std::uint32_t unit, std::int32_t a, std::int32_t b) {
  log_.Called("GetPrintableSize");
  if (!Find(out, first_name, second_name, unit, a, b)) return false;
  *out = {out->x - 2 * margin.x, out->y - 2 * margin.y};
  return true;
}

HostBool Papers::DoGetPrintableOffset(PaperPair* out, const wchar_t* first_name, const wchar_t* second_name,
                                      std::uint32_t unit, std::int32_t a, std::int32_t b) {
  log_.Called("GetPrintableOffset");
  if (!Find(out, first_name, second_name, unit, a, b)) return false;
  *out = margin;
  return true;
}

const wchar_t* Papers::DoGetSelector() {
  log_.Called("GetSelector");
  return NullIfEmpty(selector);
}

bool Papers::Find(PaperPair* out, const wchar_t* first_name, const wchar_t* second_name, std::uint32_t unit,
                  std::int32_t a, std::int32_t b) {
  requests.push_back(CopyText(first_name) + L" " + CopyText(second_name) + L" " + std::to_wstring(unit) +
                     L" " + std::to_wstring(a) + L" " + std::to_wstring(b));
  const auto found = sizes.find(CopyText(second_name));
  if (found == sizes.end()) return false;
  *out = found->second;
  return true;
}

void Plugins::DoLoadPlugin(const wchar_t* file) {
  log_.Called("LoadPlugin");
  requests.push_back(L"Load " + CopyText(file));
}

void Plugins::DoUnloadPlugin(const wchar_t* file) {
  log_.Called("UnloadPlugin");
  requests.push_back(L"Unload " + CopyText(file));
}

void Plugins::DoRunPlugin(const wchar_t* file, const wchar_t* entry, HWND owner, PrintDatabasesIF* databases,
                          bool right_to_left) {
  log_.Called("RunPlugin");
  requests.push_back(L"Run " + CopyText(file) + L" " + CopyText(entry));
  if (screen) screen(owner, databases, right_to_left);
}

ByteArrayBuffer* Protector::DoProtect(ByteArrayBuffer* result, const ByteArrayBuffer& in) {
  log_.Called("Protect");
  DATA_BLOB plain{in.size, in.data}, out{};
  CryptProtectData(&plain, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out);
  const UniqueLocal<BYTE*> owner(out.pbData);
  return Lend(result, {out.pbData, out.cbData});
}

ByteArrayBuffer* Protector::DoUnprotect(ByteArrayBuffer* result, const ByteArrayBuffer& in) {
  log_.Called("Unprotect");
  DATA_BLOB stored{in.size, in.data}, out{};
  if (!CryptUnprotectData(&stored, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
    out = {};
  const UniqueLocal<BYTE*> owner(out.pbData);
  return Lend(result, {out.pbData, out.cbData});
}

ByteArrayBuffer* Protector::Lend(ByteArrayBuffer* result, ByteView bytes) {
  const auto block = std::make_shared<std::vector<CallLog*>>(2 + bytes.size() / sizeof(CallLog*));
  block->front() = &log_;
  auto* data = reinterpret_cast<std::uint8_t*>(block->data() + 1);
  std::ranges::copy(bytes, data);
  log_.Lend(data, block, L"the protector's bytes");
  *result = {nullptr, data, bytes.size(), bytes.size(), nullptr, &TakeBackBytes};
  return result;
}

void JobValues::DoRemoveValue(const wchar_t* name) {
  log_.Called("RemoveValue");
  values.erase(name);
  removed.emplace_back(name);
}

}  // namespace vasko::sample
