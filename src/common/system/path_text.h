// Paths as text. Nothing here touches the file system.
#pragma once

#include <string>
#include <string_view>

namespace vasko {

// Makes every separator the given one, '/' or '\'. Any other character changes nothing.
std::wstring ReplaceSeparators(std::wstring path, wchar_t separator);

// An empty text stays empty.
std::wstring EnsureTrailingChar(std::wstring text, wchar_t character);

// What follows the last '\', or the whole path without one.
std::wstring LastPathComponent(std::wstring_view path);

// Joins the two with the relative path's kind of separator and resolves its "." and "..".
// A relative path that begins with a separator loses it and stands alone.
std::wstring ResolvePath(const std::wstring& base, const std::wstring& relative);

// Whether `relative`, appended to a folder that ends in a separator, still names something in that folder:
// it never climbs above it, and names no drive, stream or device. Pass all that is appended, as one text.
bool StaysInsideFolder(std::wstring_view relative);

// Whether the path names its drive or server and starts at its root. Windows completes any other, "\a" and
// "C:a" among them, from the process's current drive and folder, which are the printing application's.
bool IsFullPath(std::wstring_view path);

}  // namespace vasko
