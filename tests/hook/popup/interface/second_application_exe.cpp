// second_application LIBRARY PRINTER DRIVER: prints beside the test that started it.
#include "common/util/win32.h"

#include <shellapi.h>

#include "tests/hook/popup/interface/side_by_side.h"

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count != 4) return 2;
  vasko::PrintBeside(vasko::sample::HookLibrary(arguments[1]), arguments[2], arguments[3], L"bob", L"ann");
  return testing::Test::HasFailure();
}
