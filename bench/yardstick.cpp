// A modal dialog that makes its controls, centres itself over its owner, and does nothing else.
#include "bench/yardstick.h"

#include "common/util/make_shared.h"
#include "common/util/unique_handle.h"

namespace vasko::bench {
namespace {

// Shows the form as a plain modal dialog, from a template in memory that holds no controls.
// RunYardstick passes the form's address through the dialog's creation parameter; on
// WM_INITDIALOG, DialogProc sizes the dialog with Place and fills it with AddControls, before it
// is first shown. It then runs until an IDCANCEL command arrives, such as the one Application
// posts. Class, text, font and place of each window are compared with the popup's, so a change to
// any of them here breaks that match.
constexpr DWORD kStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr int kFirstBoxId = 1000;
constexpr int kLabelId = -1;

// Windows reads this as one run of data: header, menu, class, title and, because of DS_SETFONT,
// point size and typeface. Zero means no menu and the standard dialog class. Each array must fit
// its text and terminator exactly (9 + 1 and 6 + 1), since the next item is expected right after
// the terminator. The header must be aligned to a DWORD.
constexpr struct alignas(DWORD) {
  DLGTEMPLATE header = {kStyle, 0, 0, 0, 0, 0, 0};
  WORD menu = 0;
  WORD window_class = 0;
  wchar_t title[10] = L"User code";
  WORD point_size = 8;
  wchar_t face[7] = L"Tahoma";
} kTemplate;

void AddControls(HWND dialog, const Form& form) {
  // Windows made with CreateWindowExW do not take over the dialog's font, so each control is given
  // it by hand.
  const WPARAM font = SendMessageW(dialog, WM_GETFONT, 0, 0);
  const auto add = [&](const wchar_t* window_class, const std::string& text, DWORD style, DWORD ex_style,
                       int id, int x, int y, int width, int height) {
    const HWND control =
        CreateWindowExW(ex_style | WS_EX_NOPARENTNOTIFY, window_class,
                        std::wstring(text.begin(), text.end()).c_str(), style | WS_CHILD | WS_VISIBLE, x, y,
                        width, height, dialog, reinterpret_cast<HMENU>(id), nullptr, nullptr);
    SendMessageW(control, WM_SETFONT, font, FALSE);
    return control;
  };

  int id = kFirstBoxId;
  for (const Form::Control& field : form.fields) {
    // The label sits directly above its box: for a box at y = 24 it starts at 10.
    add(L"Static", field.caption, WS_GROUP, 0, kLabelId, field.x, field.y - Form::kLabelHeight,
        Form::kBoxWidth, Form::kLabelHeight);
    const HWND box = add(L"Edit", "", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, id++, field.x, field.y,
                         Form::kBoxWidth, Form::kRowHeight);
    SendMessageW(box, EM_LIMITTEXT, Form::kMostCharacters, 0);
  }
  add(L"Button", form.ok.caption, WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, IDOK, form.ok.x, form.ok.y,
      Form::kButtonWidth, Form::kRowHeight);
  add(L"Button", form.cancel.caption, WS_TABSTOP, 0, IDCANCEL, form.cancel.x, form.cancel.y,
      Form::kButtonWidth, Form::kRowHeight);
}

void Place(HWND dialog, const Form& form) {
  // The form's size is that of the client area; the frame and caption are added around it. The
  // left and top edges become negative, hence the differences below.
  RECT frame = {0, 0, form.width, form.height};
  AdjustWindowRect(&frame, kStyle, FALSE);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  RECT owner;
  GetWindowRect(GetWindow(dialog, GW_OWNER), &owner);
  // With an owner from 860 to 1060 and a width of 234, the left edge is (860 + 1060 - 234) / 2 =
  // 843.
  SetWindowPos(dialog, nullptr, (owner.left + owner.right - width) / 2,
               (owner.top + owner.bottom - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    const Form& form = *reinterpret_cast<const Form*>(lparam);
    Place(dialog, form);
    AddControls(dialog, form);
    return TRUE;
  }
  // Only IDCANCEL closes the dialog; OK does nothing. The result of EndDialog tells the dialog
  // manager that the command was handled.
  return message == WM_COMMAND && LOWORD(wparam) == IDCANCEL && EndDialog(dialog, IDCANCEL);
}

}  // namespace

void RunYardstick(const Form& form, HWND owner) {
  // Loaded inside the call that is being timed, so its cost counts for the yardstick too.
  const UniqueModule rich_edit(OrThrow(LoadLibraryExW(L"MSFTEDIT.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32),
                                       "cannot load the rich-edit library"));
  // Blocks until the dialog closes, so the pointer to the form stays valid throughout.
  DialogBoxIndirectParamW(nullptr, &kTemplate.header, owner, DialogProc, reinterpret_cast<LPARAM>(&form));
}

}  // namespace vasko::bench
