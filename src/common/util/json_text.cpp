// JSON documents from and to text.
#include "common/util/json_text.h"

#include <json/reader.h>

#include "common/util/text_encoding.h"

namespace vasko {
namespace {

// Our documents know 32-bit integers only, and asInt throws on a wider one.
void TurnWideIntegersIntoReals(Json::Value& value) {
  if (value.isArray() || value.isObject()) {
    for (Json::Value& child : value) TurnWideIntegersIntoReals(child);
  } else if (value.isDouble() && !value.isInt() && !value.isUInt()) {
    Json::Value(value.asDouble()).swapPayload(value);
  }
}

template <class Char>
void AppendEscaped(Char c, std::basic_string<Char>& out) {
  constexpr std::wstring_view kEscaped = L"\b\t\n\f\r\"/\\";
  constexpr std::string_view kLetters = "btnfr\"/\\";
  const std::size_t at = kEscaped.find(static_cast<wchar_t>(c));
  if (at == kEscaped.npos) {
    out += c;
  } else {
    out += '\\';
    out += kLetters[at];
  }
}

void AppendQuoted(std::string_view text, std::string& out) {
  out += '"';
  for (const char c : text) {
    // Readers stop at a zero byte, so a raw one would cost the whole document.
    if (c == '\0') {
      out += "\\u0000";
    } else {
      AppendEscaped(c, out);
    }
  }
  out += '"';
}

void AppendValue(const Json::Value& value, std::string& out);

void AppendArray(const Json::Value& array, std::string& out) {
  out += '[';
  // By index: iterators pass over the elements that were never set.
  for (Json::ArrayIndex i = 0; i < array.size(); ++i) {
    if (i > 0) out += ',';
    AppendValue(array[i], out);
  }
  out += ']';
}

void AppendObject(const Json::Value& object, std::string& out) {
  out += '{';
  for (auto member = object.begin(); member != object.end(); ++member) {
    if (member != object.begin()) out += ',';
    AppendQuoted(member.name(), out);
    out += ':';
    AppendValue(*member, out);
  }
  out += '}';
}

void AppendValue(const Json::Value& value, std::string& out) {
  if (value.isObject()) {
    AppendObject(value, out);
  } else if (value.isArray()) {
    AppendArray(value, out);
  } else if (value.isString()) {
    AppendQuoted(value.asString(), out);
  } else {
    out += value.isNull() ? "null" : value.asString();
  }
}

}  // namespace

bool ParseJson(std::string_view text, Json::Value& root, std::wstring* messages) {
  std::string errors;
  try {
    Json::Reader reader;
    if (reader.parse(text.data(), text.data() + text.size(), root, /*collectComments=*/true)) {
      TurnWideIntegersIntoReals(root);
      return true;
    }
    errors = reader.getFormattedErrorMessages();
  } catch (const Json::Exception& too_deep) {
    errors = too_deep.what();
  }
  if (messages) *messages = Utf8ToWide(errors);
  return false;
}

std::string WriteCompactJson(const Json::Value& root) {
  std::string text;
  AppendValue(root, text);
  text += '\n';
  return text;
}

std::wstring EscapeJsonString(std::wstring_view text) {
  std::wstring escaped;
  for (const wchar_t c : text) AppendEscaped(c, escaped);
  return escaped;
}

}  // namespace vasko
