// The paths by which scripts name the files of the plug-in repository.
#pragma once

#include <string>
#include <utility>

#include "common/system/path_text.h"
#include "common/util/pattern.h"

namespace vasko {

// Either separator may be used. Unless both parts are there, the whole path is the name.
inline std::pair<std::wstring, std::wstring> SplitFolderAndName(const std::wstring& script_path) {
  const std::wstring path = ReplaceSeparators(script_path, L'\\');
  return MatchPathSplitPattern(path).value_or(std::pair(std::wstring(), path));
}

}  // namespace vasko
