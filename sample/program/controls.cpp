// Loads the common controls, and has drop-down lists open no further than their entries reach.
#include "sample/program/controls.h"

#include "common/util/win32.h"

#include <commctrl.h>

#include <iterator>

namespace vasko::sample {
namespace {

// Wine opens a list that has this style to its full height, however few its entries.
LRESULT CALLBACK DropFixedHeight(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                 DWORD_PTR) {
  if (message == WM_NCCREATE) {
    reinterpret_cast<CREATESTRUCTW*>(lparam)->style &= ~CBS_NOINTEGRALHEIGHT;
    SetWindowLongW(window, GWL_STYLE, GetWindowLongW(window, GWL_STYLE) & ~CBS_NOINTEGRALHEIGHT);
    RemoveWindowSubclass(window, DropFixedHeight, 0);
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

LRESULT CALLBACK FitListsToEntries(int code, WPARAM wparam, LPARAM lparam) {
  const auto window = reinterpret_cast<HWND>(wparam);
  wchar_t name[16] = {};
  if (code == HCBT_CREATEWND) GetClassNameW(window, name, std::size(name));
  if (lstrcmpiW(name, WC_COMBOBOXW) == 0) SetWindowSubclass(window, DropFixedHeight, 0, 0);
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

void PrepareControls() {
  InitCommonControls();
  SetWindowsHookExW(WH_CBT, FitListsToEntries, nullptr, GetCurrentThreadId());
}

}  // namespace vasko::sample
