// Waiting for a modal dialog, and finding and working its controls.
#include "tests/support/dialog_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "common/util/guards.h"

namespace vasko {
namespace {

constexpr int kMostMessages = 10000;

BOOL CALLBACK Collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

bool IsOfClass(HWND window, const std::wstring& window_class) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, std::size(name));
  return lstrcmpiW(name, window_class.c_str()) == 0;
}

std::vector<HWND> OpenDialogs() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows));
  std::erase_if(windows, [](HWND window) { return !IsOpen(window) || !IsOfClass(window, L"#32770"); });
  return windows;
}

struct Wait {
  const DialogSteps& steps;
  const UINT_PTR timer;
  Wait* const outer;
  const std::vector<HWND> earlier = OpenDialogs();
  bool in_steps = false;
};
// No container: MinGW frees a thread's variables before it runs their destructors.
thread_local Wait* innermost_wait;

void RunSteps(const DialogSteps& steps, HWND dialog) {
  try {
    steps(dialog);
  } catch (const std::exception& error) {
    ADD_FAILURE() << "The steps threw: " << error.what();
  }
}

void ForceClosed(HWND dialog) {
  if (IsOpen(dialog)) SendMessageW(dialog, WM_CLOSE, 0, 0);
  if (!IsOpen(dialog)) return;
  ADD_FAILURE() << "The dialog cannot be closed";
  EndDialog(dialog, 0);
}

// A timer's message comes only when there is nothing else to do, painting included. The timer goes on after
// the steps, to close what nobody expected; steps that pump messages are not disturbed by it.
void CALLBACK OnIdle(HWND, UINT, UINT_PTR timer, DWORD) {
  Wait* found = innermost_wait;
  while (found && found->timer != timer) found = found->outer;
  if (!found || found->in_steps) return;
  Wait& wait = *found;
  const std::vector<HWND> dialogs = OpenDialogs();
  const auto dialog =
      std::ranges::find_if(dialogs, [&](HWND d) { return !std::ranges::count(wait.earlier, d); });
  if (dialog == dialogs.end()) return;

  wait.in_steps = true;
  RunSteps(wait.steps, *dialog);
  ForceClosed(*dialog);
  wait.in_steps = false;
}

void Deliver(HWND dialog, MSG message) {
  if (IsDialogMessageW(dialog, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void SetShiftKey(bool down) {
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_SHIFT] = down ? 0x80 : 0;
  SetKeyboardState(keys);
}

}  // namespace

void WithModalDialog(const std::function<void()>& open, const DialogSteps& steps) {
  bool came = false;
  WithModalDialogs(open, [&](HWND dialog) {
    ASSERT_FALSE(std::exchange(came, true))
        << "A further dialog came up: " << testing::PrintToString(TextOf(dialog));
    steps(dialog);
  });
  EXPECT_TRUE(came) << "No dialog came up";
}

void WithModalDialogs(const std::function<void()>& open, const DialogSteps& steps) {
  Wait wait{steps, SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnIdle), innermost_wait};
  innermost_wait = &wait;
  const ScopeExit stop([&] {
    KillTimer(nullptr, wait.timer);
    innermost_wait = wait.outer;
  });
  open();
}

bool IsOpen(HWND dialog) { return IsWindowVisible(dialog); }

void PumpMessages(HWND dialog) {
  MSG message;
  for (int count = 0; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++count) {
    ASSERT_LT(count, kMostMessages) << "Message " << message.message << " keeps coming";
    Deliver(dialog, message);
  }
}

std::vector<HWND> FindControls(HWND parent, const std::wstring& window_class) {
  std::vector<HWND> controls;
  if (parent) EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&controls));
  if (!window_class.empty()) std::erase_if(controls, [&](HWND c) { return !IsOfClass(c, window_class); });
  return controls;
}

HWND FindControl(HWND parent, const std::wstring& window_class, std::size_t index) {
  const std::vector<HWND> controls = FindControls(parent, window_class);
  if (index < controls.size()) return controls[index];
  ADD_FAILURE() << "No " << testing::PrintToString(window_class) << " number " << index;
  return nullptr;
}

HWND FindControlByText(HWND parent, const std::wstring& text) {
  for (const HWND control : FindControls(parent)) {
    if (TextOf(control) == text) return control;
  }
  ADD_FAILURE() << "No control shows " << testing::PrintToString(text);
  return nullptr;
}

std::wstring TextOf(HWND window) {
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
  return text;
}

std::vector<std::wstring> TextsOf(const std::vector<HWND>& windows) {
  std::vector<std::wstring> texts;
  for (const HWND window : windows) texts.push_back(TextOf(window));
  return texts;
}

std::vector<int> PlaceOf(HWND control, HWND parent) {
  RECT rect = {};
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void PressKey(HWND dialog, UINT virtual_key, bool shift) {
  const auto target = [&] { return IsChild(dialog, GetFocus()) ? GetFocus() : dialog; };
  const LPARAM pressed = MAKELPARAM(1, MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC));
  SetShiftKey(shift);
  Deliver(dialog, {target(), WM_KEYDOWN, virtual_key, pressed, 0, {}});
  PumpMessages(dialog);
  Deliver(dialog, {target(), WM_KEYUP, virtual_key, pressed | MAKELPARAM(0, KF_UP | KF_REPEAT), 0, {}});
  SetShiftKey(false);
}

void TypeText(HWND control, const std::wstring& text) {
  SetFocus(control);
  for (const wchar_t character : text) SendMessageW(control, WM_CHAR, character, 1);
}

void RetypeText(HWND edit, const std::wstring& text) {
  SetFocus(edit);
  SendMessageW(edit, EM_SETSEL, 0, -1);
  TypeText(edit, text.empty() ? L"\b" : text);
}

void Click(HWND control) {
  RECT client = {};
  GetClientRect(control, &client);
  const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
  if (!IsWindowEnabled(control) || !IsWindowVisible(control)) return;
  SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, middle);
  SendMessageW(control, WM_LBUTTONUP, 0, middle);
}

}  // namespace vasko
