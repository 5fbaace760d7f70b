// A modal dialog tells its owner when it has nothing left to do, so the stopwatch costs it nothing.
#include "bench/application.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "common/util/make_shared.h"

namespace vasko::bench {
namespace {

// Times a modal dialog from the call that opens it to the first idle moment with nothing left to
// paint. TimeToPaint clears painted_, starts the clock and calls `open`, which blocks in the
// dialog's own message loop. While that loop idles, the owner window receives WM_ENTERIDLE, and
// WindowProc passes it to OnDialogIdle, which fills painted_ and posts a cancel. That ends the
// loop, so `open` returns and TimeToPaint can read the result. Settle belongs between two runs,
// never inside one.
constexpr wchar_t kWindowClass[] = L"BenchApplication";
constexpr DWORD kQuietMilliseconds = 10;

// The dialog comes first, then its direct children in Z order. The order matters, because the
// descriptions are joined into one text that is compared as a whole.
std::vector<HWND> VisibleWindowsOf(HWND dialog) {
  std::vector<HWND> windows = {dialog};
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsWindowVisible(child)) windows.push_back(child);
  }
  return windows;
}

// Everything starts out empty or zero, so a window that has no text or font of its own still gives
// a well-formed line. The rectangle is in screen coordinates, so two dialogs match only when they
// also stand in the same place.
std::wstring Describe(HWND window) {
  wchar_t window_class[64] = L"";
  wchar_t text[64] = L"";
  RECT rect = {};
  GetClassNameW(window, window_class, std::size(window_class));
  GetWindowTextW(window, text, std::size(text));
  GetWindowRect(window, &rect);
  LOGFONTW font = {};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);

  std::wstring line = std::wstring(window_class) + L" \"" + text + L"\" " + font.lfFaceName;
  for (const LONG number : {font.lfHeight, rect.left, rect.top, rect.right, rect.bottom}) {
    line += L' ' + std::to_wstring(number);
  }
  return line + L'\n';
}

}  // namespace

double Now() {
  LARGE_INTEGER count;
  LARGE_INTEGER frequency;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  // The factor 1000.0 turns the sum into floating point before the division, which keeps the
  // fraction: 25,000 counts at 10,000,000 a second are 2.5.
  return 1000.0 * count.QuadPart / frequency.QuadPart;
}

Application::Application() {
  WNDCLASSW window_class = {};
  window_class.lpfnWndProc = WindowProc;
  window_class.lpszClassName = kWindowClass;
  RegisterClassW(&window_class);

  // In the middle of the display, because the dialogs centre on it.
  constexpr int kSide = 200;
  window_ = OrThrow(CreateWindowExW(0, kWindowClass, L"Application", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                    (GetSystemMetrics(SM_CXSCREEN) - kSide) / 2,
                                    (GetSystemMetrics(SM_CYSCREEN) - kSide) / 2, kSide, kSide, nullptr,
                                    nullptr, nullptr, nullptr),
                    "cannot open a window");
  // Messages sent during creation arrive before this is set. WindowProc reads it only for
  // WM_ENTERIDLE, which needs a dialog over the window. The address must stay valid for as long as
  // the window lives.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Application::Painted Application::TimeToPaint(const std::function<void()>& open) {
  // Also arms OnDialogIdle again, which ignores idle messages once a result is there.
  painted_.reset();
  start_ = Now();
  open();
  if (!painted_) throw std::runtime_error("no dialog came up");
  return *painted_;
}

void Application::Settle() const {
  SetActiveWindow(window_);
  // Empties the queue, then waits for more. Only a full quiet period without new input ends the
  // loop, so a message that causes another one later is still caught.
  do {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
  } while (MsgWaitForMultipleObjects(0, nullptr, FALSE, kQuietMilliseconds, QS_ALLINPUT) != WAIT_TIMEOUT);
}

LRESULT CALLBACK Application::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_ENTERIDLE) return DefWindowProcW(window, message, wparam, lparam);
  reinterpret_cast<Application*>(GetWindowLongPtrW(window, GWLP_USERDATA))
      ->OnDialogIdle(reinterpret_cast<HWND>(lparam));
  return 0;
}

void Application::OnDialogIdle(HWND dialog) {
  // Read before anything is inspected, so that the inspection is not part of the result.
  const double now = Now();
  const std::vector<HWND> windows = VisibleWindowsOf(dialog);
  // FALSE leaves the background alone, and asking does not validate the region, so the paint still
  // happens.
  const auto awaits_paint = [](HWND window) { return GetUpdateRect(window, nullptr, FALSE) != FALSE; };
  if (painted_ || !IsWindowVisible(dialog) || std::ranges::any_of(windows, awaits_paint)) {
    // Looking was our time, not the dialog's.
    start_ += Now() - now;
    return;
  }
  painted_ = {now - start_, {}};
  for (const HWND window : windows) painted_->appearance += Describe(window);
  // Posted, not sent, so that this handler returns first and the dialog's own loop handles the
  // cancel.
  PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}

}  // namespace vasko::bench
