// Records message boxes in place of showing them.
#pragma once

#include <string>
#include <vector>

#include "tests/support/swapped_import.h"

namespace vasko {

// Only one may live at a time.
class MessageBoxes {
 public:
  struct Box {
    HWND owner;
    std::wstring text;
    std::wstring caption;
    UINT type;
  };

  explicit MessageBoxes(HMODULE module = GetModuleHandleW(nullptr))
      : import_(
            "MessageBoxW",
            [this](HWND owner, const wchar_t* text, const wchar_t* caption, UINT type) {
              shown.push_back({owner, text ? text : L"", caption ? caption : L"", type});
              return answer;
            },
            module) {}

  std::vector<Box> shown;
  // The button that the user presses.
  int answer = IDOK;

 private:
  SwappedImport<decltype(MessageBoxW)> import_;
};

}  // namespace vasko
