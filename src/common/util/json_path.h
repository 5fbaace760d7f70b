// Paths into JSON documents: ".name", "[2]", and the placeholders "%" (a key) and "[%]" (an index).
#pragma once

#include <json/value.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vasko {

// A key or an index: JsonGetInt(root, L".%[%]", {L"sizes", 2}).
using JsonPathArgument = std::variant<std::wstring, int>;
using JsonPathArguments = std::vector<JsonPathArgument>;

inline JsonPathArguments MakeJsonKeyArguments(const std::wstring& key) { return JsonPathArguments(1, key); }
inline JsonPathArguments MakeJsonIndexArguments(int index) { return JsonPathArguments(1, index); }

// Stands in for Json::Path, which throws on a step into another kind and keeps an argument that does not fit.
class JsonPath {
 public:
  // The path is UTF-8. Placeholders take the first five arguments in order; one that gets none, or one of the
  // other kind, adds no step. A path with a broken or negative index leads nowhere.
  explicit JsonPath(std::string_view path, const JsonPathArguments& arguments = {});

  // A null value when the path leads nowhere.
  const Json::Value& Resolve(const Json::Value& root) const;
  // Creates what is missing. Null, with the document unchanged, when a value of another kind is in the way.
  Json::Value* Make(Json::Value& root) const;

 private:
  friend JsonPath MakeJsonPath(std::wstring_view path, const JsonPathArguments& arguments);

  void AddIndex(int index);

  std::vector<std::variant<std::string, Json::ArrayIndex>> steps_;
  bool broken_ = false;
};

JsonPath MakeJsonPath(std::wstring_view path, const JsonPathArguments& arguments = {});

}  // namespace vasko
