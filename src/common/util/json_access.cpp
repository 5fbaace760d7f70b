// Reading and writing the values of a JSON document in wide text.
#include "common/util/json_access.h"

#include <algorithm>

#include "common/util/text_encoding.h"

namespace vasko {
namespace {

const Json::Value& Find(const Json::Value& root, std::wstring_view path, const JsonPathArguments& arguments) {
  return MakeJsonPath(path, arguments).Resolve(root);
}

void Store(Json::Value& root, std::wstring_view path, const JsonPathArguments& arguments, Json::Value value) {
  // Only the payload: the comments of a hand-written file stay where they are.
  if (Json::Value* node = MakeJsonPath(path, arguments).Make(root)) node->swapPayload(value);
}

}  // namespace

JsonKind JsonGetKind(const Json::Value& root, std::wstring_view path, const JsonPathArguments& arguments) {
  switch (Find(root, path, arguments).type()) {
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue:
      return JsonKind::Number;
    case Json::stringValue:
      return JsonKind::String;
    case Json::booleanValue:
      return JsonKind::Boolean;
    case Json::arrayValue:
      return JsonKind::Array;
    case Json::objectValue:
      return JsonKind::Object;
    default:
      return JsonKind::Null;
  }
}

int JsonGetInt(const Json::Value& root, std::wstring_view path, const JsonPathArguments& arguments) {
  const Json::Value& node = Find(root, path, arguments);
  if (node.type() == Json::realValue) return 0;
  if (node.isInt()) return node.asInt();
  return node.isUInt() ? static_cast<int>(node.asUInt()) : 0;
}

bool JsonGetBool(const Json::Value& root, std::wstring_view path, const JsonPathArguments& arguments) {
  const Json::Value& node = Find(root, path, arguments);
  return node.isBool() && node.asBool();
}

std::wstring JsonGetString(const Json::Value& root, std::wstring_view path,
                           const JsonPathArguments& arguments) {
  return JsonStringToWide(Find(root, path, arguments));
}

std::vector<std::wstring> JsonGetStringArray(const Json::Value& root, std::wstring_view path,
                                             const JsonPathArguments& arguments) {
  std::vector<std::wstring> strings;
  if (const Json::Value& node = Find(root, path, arguments); node.isArray()) {
    for (const Json::Value& element : node) {
      if (element.isString()) strings.push_back(JsonStringToWide(element));
    }
  }
  return strings;
}

std::vector<std::wstring> JsonGetMemberNames(const Json::Value& root, std::wstring_view path,
                                             const JsonPathArguments& arguments) {
  std::vector<std::wstring> names;
  if (const Json::Value& node = Find(root, path, arguments); node.isObject()) {
    for (const std::string& name : node.getMemberNames()) names.push_back(Utf8ToWidePassingBadAlloc(name));
  }
  return names;
}

unsigned JsonGetSize(const Json::Value& root, std::wstring_view path, const JsonPathArguments& arguments) {
  return Find(root, path, arguments).size();
}

void JsonSetString(Json::Value& root, std::wstring_view path, std::wstring_view text,
                   const JsonPathArguments& arguments) {
  Store(root, path, arguments, WideToUtf8(text));
}

void JsonSetInt(Json::Value& root, std::wstring_view path, int value, const JsonPathArguments& arguments) {
  Store(root, path, arguments, value);
}

void JsonSetBool(Json::Value& root, std::wstring_view path, bool value, const JsonPathArguments& arguments) {
  Store(root, path, arguments, value);
}

void JsonSetStringArray(Json::Value& root, std::wstring_view path, const std::vector<std::wstring>& strings,
                        const JsonPathArguments& arguments) {
  Json::Value array(Json::arrayValue);
  for (const std::wstring& text : strings) array.append(WideToUtf8(text));
  Store(root, path, arguments, std::move(array));
}

const Json::Value* JsonFindMember(const Json::Value& value, std::wstring_view name) {
  if (!value.isObject()) return nullptr;
  const std::string key = WideToUtf8(name);
  return value.find(key.data(), key.data() + key.size());
}

std::wstring JsonMemberText(const Json::Value& object, std::wstring_view name) {
  const Json::Value* member = JsonFindMember(object, name);
  return member ? JsonStringToWide(*member) : std::wstring();
}

std::wstring JsonStringToWide(const Json::Value& value) {
  const char* begin = nullptr;
  const char* end = nullptr;
  return value.getString(&begin, &end) ? Utf8ToWidePassingBadAlloc({begin, end}) : std::wstring();
}

Json::Value::const_iterator JsonFindEqualElement(Json::Value::const_iterator first,
                                                 Json::Value::const_iterator last, const Json::Value& value) {
  return std::find(first, last, value);
}

}  // namespace vasko
