// Rewrites the file that its argument names, again and again, each time with one byte value throughout.
#include "common/util/win32.h"

#include <shellapi.h>

#include "common/system/file_util.h"

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count != 2) return 2;
  for (int round = 0; round < 600; ++round) {
    // The value says how many kilobytes there are, so that a reader can tell a whole file.
    const std::uint8_t value = 1 + round % 255;
    if (!vasko::FileUtil::Write(arguments[1], vasko::Bytes(value * 1024, value))) return 1;
  }
  return 0;
}
