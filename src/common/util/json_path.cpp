// Paths into JSON documents.
#include "common/util/json_path.h"

#include <algorithm>
#include <charconv>

#include "common/util/text_encoding.h"

namespace vasko {
namespace {

constexpr std::size_t kMostArguments = 5;

}  // namespace

JsonPath::JsonPath(std::string_view path, const JsonPathArguments& arguments) {
  std::size_t taken = 0;
  const auto next_argument = [&] {
    return taken < std::min(arguments.size(), kMostArguments) ? &arguments[taken++] : nullptr;
  };

  while (!path.empty() && !broken_) {
    std::size_t length = 1;
    if (path.starts_with("[%]")) {
      length = 3;
      if (const int* index = std::get_if<int>(next_argument())) AddIndex(*index);
    } else if (path.front() == '[') {
      const char* const end = path.data() + path.size();
      int index = -1;
      const char* const close = std::from_chars(path.data() + 1, end, index).ptr;
      length = close + 1 - path.data();
      AddIndex(close != end && *close == ']' ? index : -1);
    } else if (path.front() == '%') {
      if (const auto* key = std::get_if<std::wstring>(next_argument())) steps_.emplace_back(WideToUtf8(*key));
    } else if (path.front() != '.') {
      length = path.find_first_of(".[");
      steps_.emplace_back(std::string(path.substr(0, length)));
    }
    path.remove_prefix(std::min(length, path.size()));
  }
}

void JsonPath::AddIndex(int index) {
  if (index < 0) {
    broken_ = true;
  } else {
    steps_.emplace_back(static_cast<Json::ArrayIndex>(index));
  }
}

const Json::Value& JsonPath::Resolve(const Json::Value& root) const {
  if (broken_) return Json::Value::nullSingleton();
  const Json::Value* node = &root;
  for (const auto& step : steps_) {
    const auto* key = std::get_if<std::string>(&step);
    if (key ? !node->isObject() : !node->isArray()) return Json::Value::nullSingleton();
    node = key ? &(*node)[*key] : &(*node)[std::get<Json::ArrayIndex>(step)];
  }
  return *node;
}

Json::Value* JsonPath::Make(Json::Value& root) const {
  if (broken_) return nullptr;
  // Below a node that is new there are only new nodes, so nothing has been created when a step is refused.
  Json::Value* node = &root;
  for (const auto& step : steps_) {
    const auto* key = std::get_if<std::string>(&step);
    if (!node->isNull() && (key ? !node->isObject() : !node->isArray())) return nullptr;
    node = key ? &(*node)[*key] : &(*node)[std::get<Json::ArrayIndex>(step)];
  }
  return node;
}

JsonPath MakeJsonPath(std::wstring_view path, const JsonPathArguments& arguments) {
  const std::string utf8 = WideToUtf8(path);
  JsonPath result(utf8, arguments);
  // A text that does not convert must not pass for the empty path, where a setter replaces the whole
  // document.
  if (utf8.empty() && !path.empty()) result.broken_ = true;
  return result;
}

}  // namespace vasko
