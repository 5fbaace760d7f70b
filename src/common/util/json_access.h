// Reading and writing the values of a JSON document in wide text.
#pragma once

#include <json/value.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/util/json_path.h"

namespace vasko {

enum class JsonKind { Null = 0, Number = 1, String = 2, Boolean = 3, Array = 4, Object = 5 };

// A path that leads nowhere, or to a value of another kind, reads as 0, false or empty.
JsonKind JsonGetKind(const Json::Value& root, std::wstring_view path,
                     const JsonPathArguments& arguments = {});
// An unsigned integer gives its bit pattern; a real is another kind.
int JsonGetInt(const Json::Value& root, std::wstring_view path, const JsonPathArguments& arguments = {});
bool JsonGetBool(const Json::Value& root, std::wstring_view path, const JsonPathArguments& arguments = {});
std::wstring JsonGetString(const Json::Value& root, std::wstring_view path,
                           const JsonPathArguments& arguments = {});
// Elements that are no strings are skipped.
std::vector<std::wstring> JsonGetStringArray(const Json::Value& root, std::wstring_view path,
                                             const JsonPathArguments& arguments = {});
// In ascending order of their UTF-8 bytes.
std::vector<std::wstring> JsonGetMemberNames(const Json::Value& root, std::wstring_view path,
                                             const JsonPathArguments& arguments = {});
unsigned JsonGetSize(const Json::Value& root, std::wstring_view path,
                     const JsonPathArguments& arguments = {});

// Setters create what is missing on the path, and change nothing when a value of another kind is in the way.
void JsonSetString(Json::Value& root, std::wstring_view path, std::wstring_view text,
                   const JsonPathArguments& arguments = {});
void JsonSetInt(Json::Value& root, std::wstring_view path, int value,
                const JsonPathArguments& arguments = {});
void JsonSetBool(Json::Value& root, std::wstring_view path, bool value,
                 const JsonPathArguments& arguments = {});
void JsonSetStringArray(Json::Value& root, std::wstring_view path, const std::vector<std::wstring>& strings,
                        const JsonPathArguments& arguments = {});

// The name is no path. Null when the value is no object or lacks the member.
const Json::Value* JsonFindMember(const Json::Value& value, std::wstring_view name);
// Empty unless the member is there and is a string.
std::wstring JsonMemberText(const Json::Value& object, std::wstring_view name);
// Empty for a value that is no string.
std::wstring JsonStringToWide(const Json::Value& value);

// The first element of the same kind and content, or `last`.
Json::Value::const_iterator JsonFindEqualElement(Json::Value::const_iterator first,
                                                 Json::Value::const_iterator last, const Json::Value& value);

}  // namespace vasko
