// The application that prints, with a stopwatch.
#pragma once

#include "common/util/win32.h"

#include <functional>
#include <optional>
#include <string>

namespace vasko::bench {

// Milliseconds since some fixed moment.
double Now();

class Application {
 public:
  struct Painted {
    double milliseconds;
    // The class, text and place of the dialog and of each visible control.
    std::wstring appearance;
  };

  Application();
  ~Application() { DestroyWindow(window_); }
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  HWND Window() const { return window_; }

  // Calls `open`, which runs a modal dialog over the window. The time ends when the dialog first goes idle
  // with nothing left to paint; then it is cancelled. Throws when no dialog came up.
  Painted TimeToPaint(const std::function<void()>& open);

  // Lets what the last dialog left behind happen now, and not in the next one's time.
  void Settle() const;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void OnDialogIdle(HWND dialog);

  HWND window_;
  double start_ = 0;
  std::optional<Painted> painted_;
};

}  // namespace vasko::bench
