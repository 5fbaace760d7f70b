// Asks the user for the name of a file.
#pragma once

#include "common/util/win32.h"

#include <string>

namespace vasko {

enum class FileDialogMode { Open = 0, Save = 1 };

// `filter` describes the one file type on offer, whose extension may be given with its dot. Without an
// initial folder the dialog starts on the desktop. The answer is empty when the user cancels.
std::wstring ShowFileDialog(FileDialogMode mode, HWND owner, const std::wstring& filter,
                            const std::wstring& default_name, const std::wstring& default_extension,
                            const std::wstring& initial_folder);

}  // namespace vasko
