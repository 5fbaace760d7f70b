// Joining, splitting and judging paths.
#include "common/system/path_text.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/util/text.h"

namespace vasko {
namespace {

wchar_t SeparatorOf(const std::wstring& path) { return path.find(L'/') != std::wstring::npos ? L'/' : L'\\'; }

std::vector<std::wstring> SplitPath(const std::wstring& path) {
  return SplitString(path, std::wstring(1, SeparatorOf(path)), /*drop_trailing_empty=*/true);
}

// Windows opens the device for these in any folder, whatever extension follows.
bool IsDeviceName(std::wstring_view name) {
  constexpr std::wstring_view kDevices[] = {L"con", L"prn", L"aux", L"nul", L"conin$", L"conout$"};
  std::wstring stem = ToLower(name.substr(0, name.find(L'.')));
  stem.erase(stem.find_last_not_of(L' ') + 1);
  const bool is_port = stem.size() == 4 && (stem.starts_with(L"com") || stem.starts_with(L"lpt")) &&
                       stem[3] >= L'1' && stem[3] <= L'9';
  return is_port || std::ranges::count(kDevices, stem) > 0;
}

}  // namespace

std::wstring ReplaceSeparators(std::wstring path, wchar_t separator) {
  if (separator == L'/') std::ranges::replace(path, L'\\', L'/');
  if (separator == L'\\') std::ranges::replace(path, L'/', L'\\');
  return path;
}

std::wstring EnsureTrailingChar(std::wstring text, wchar_t character) {
  if (!text.empty() && text.back() != character) text += character;
  return text;
}

std::wstring LastPathComponent(std::wstring_view path) {
  return std::wstring(path.substr(path.rfind(L'\\') + 1));
}

std::wstring ResolvePath(const std::wstring& base, const std::wstring& relative) {
  const wchar_t separator = SeparatorOf(relative);
  if (relative.starts_with(separator)) return relative.substr(1);

  std::vector<std::wstring> items = SplitPath(base);
  for (std::wstring& item : SplitPath(relative)) {
    if (item == L"..") {
      if (!items.empty()) items.pop_back();
    } else if (item != L".") {
      items.push_back(std::move(item));
    }
  }

  std::wstring path;
  for (const std::wstring& item : items) path += item + separator;
  const bool names_folder = relative.empty() || relative.ends_with(separator);
  if (!names_folder && !path.empty()) path.pop_back();
  return path;
}

bool StaysInsideFolder(std::wstring_view relative) {
  // Windows would see only what stands before a NUL.
  if (relative.find(L':') != relative.npos || relative.find(L'\0') != relative.npos) return false;

  int depth = 0;
  for (std::size_t begin = 0, end = 0; begin < relative.size(); begin = end + 1) {
    end = std::min(relative.find_first_of(L"\\/", begin), relative.size());
    const std::wstring_view item = relative.substr(begin, end - begin);
    if (item.empty() || item == L".") continue;
    if (item == L"..") {
      if (--depth < 0) return false;
      continue;
    }
    // Windows trims trailing dots and blanks, so there is no telling where ".. " leads.
    if (item.find_first_not_of(L". ") == item.npos || IsDeviceName(item)) return false;
    ++depth;
  }
  return true;
}

bool IsFullPath(std::wstring_view path) {
  const auto is_separator = [&](std::size_t at) {
    return at < path.size() && (path[at] == L'\\' || path[at] == L'/');
  };
  const wchar_t letter = path.empty() ? L'\0' : path[0] | 0x20;
  const bool has_drive = letter >= L'a' && letter <= L'z' && path.size() > 1 && path[1] == L':';
  return has_drive ? is_separator(2) : is_separator(0) && is_separator(1);
}

}  // namespace vasko
