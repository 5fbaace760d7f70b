// The system's Open and Save As dialogs.
#include "screen/file_dialog.h"

#include <commdlg.h>

#include <algorithm>

#include "common/system/system_info.h"
#include "common/util/guards.h"

namespace vasko {
namespace {

// Counted in characters, with the terminator included. A chosen path that does not fit makes the
// dialog call fail, and the caller gets the empty answer.
constexpr DWORD kPathCapacity = 2048;
constexpr std::size_t kLongestName = 255;

// The application's current folder is not ours to change.
constexpr DWORD kCommonFlags = OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
// The dialog itself asks before it accepts an existing file, and it refuses a read-only one.
constexpr DWORD kSaveFlags = kCommonFlags | OFN_NOREADONLYRETURN | OFN_OVERWRITEPROMPT;
constexpr DWORD kOpenFlags = kCommonFlags | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;

}  // namespace

std::wstring ShowFileDialog(FileDialogMode mode, HWND owner, const std::wstring& filter,
                            const std::wstring& default_name, const std::wstring& default_extension,
                            const std::wstring& initial_folder) {
  // A value outside the enumeration gives the same empty answer as a cancelled dialog.
  if (mode != FileDialogMode::Open && mode != FileDialogMode::Save) return {};
  const bool saving = mode == FileDialogMode::Save;

  // ".txt" becomes "txt". For an empty or all-dots extension the search returns npos, which min
  // lowers to the size, because substr throws for a start beyond the end.
  const std::wstring extension =
      default_extension.substr(std::min(default_extension.find_first_not_of(L'.'), default_extension.size()));
  const std::wstring pattern = L"*." + extension;
  // The string's own terminator is the second one that ends the list.
  const std::wstring filters = filter + L'\0' + pattern + L'\0';
  const std::wstring folder = initial_folder.empty() ? GetDesktopFolder() : initial_folder;

  // An empty name, or one over 255 characters before the extension is added, is replaced by the
  // pattern, such as "*.txt". The copy writes no terminator, so the zeroed buffer and its spared
  // last element provide it.
  const bool named = !default_name.empty() && default_name.size() <= kLongestName;
  wchar_t path[kPathCapacity] = {};
  (named ? default_name + L'.' + extension : pattern).copy(path, kPathCapacity - 1);

  // The request only points at the strings above, so they must stay alive until the dialog
  // returns.
  OPENFILENAMEW request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = owner;
  request.lpstrFilter = filters.c_str();
  request.nFilterIndex = 1;
  request.lpstrFile = path;
  request.nMaxFile = kPathCapacity;
  request.lpstrInitialDir = folder.c_str();
  request.lpstrDefExt = extension.c_str();
  request.Flags = saving ? kSaveFlags : kOpenFlags;
  // The dialog runs the shell's extensions.
  const bool chosen =
      TrappingFaults([&] { return saving ? GetSaveFileNameW(&request) : GetOpenFileNameW(&request); });
  // After a cancel the buffer may still hold the suggested name, so only the dialog's result tells
  // whether there is a choice.
  return chosen ? path : L"";
}

}  // namespace vasko
