// How components and coordinators reach their screen, of which they know only the window.
#pragma once

#include "common/util/win32.h"

#include <string>

namespace vasko {

class ScreenIF {
 public:
  // What GetScreenKind may answer.
  static constexpr wchar_t kSubDialogKind[] = L"SubDialog";
  static constexpr wchar_t kSubScreenKind[] = L"SubScreen";
  static constexpr wchar_t kPropertyPageKind[] = L"PropertyPage";

  ScreenIF(const ScreenIF&) = delete;
  ScreenIF& operator=(const ScreenIF&) = delete;

  // The screen that claimed the window, or null. Safe for any window: the user data of a component's or the
  // application's window is never taken for a screen.
  static ScreenIF* FromWindow(HWND window);

  // These two do nothing for a window without a screen. Unlocking also has the containers repainted.
  static void AddInvalidRect(HWND window, const RECT& rect, bool erase);
  static void LockRedrawOf(HWND window, bool lock);

  // Stores this screen in the window's user data. The claim ends with DisclaimWindow or with the screen.
  void ClaimWindow(HWND window);
  void DisclaimWindow(HWND window);

  virtual std::wstring GetScreenKind() const = 0;
  // The host window of a sub-screen; no other kind is asked.
  virtual HWND GetParentWindow() const { return nullptr; }
  virtual void LockRedraw(bool lock) = 0;

 protected:
  ScreenIF() = default;
  virtual ~ScreenIF();

 private:
  // Notes a rectangle, in the client coordinates of the screen's window, for the next flush.
  virtual void QueueInvalidRect(const RECT& rect, bool erase) = 0;
  // The root component's InvalidateContainerAreas, when there is a root.
  virtual void InvalidateContainerAreas() = 0;
};

// Whether the screen of `window` is, or lies in, a sub-screen whose frame is concealed or hidden.
bool IsInHiddenSubScreen(HWND window);

// The window of the property page that the screen of `window` is or lies in; else null.
HWND FindPropertyPageWindow(HWND window);

// These tell that page's property sheet, and do nothing when there is no page.
void NotifyPropertySheetChanged(HWND window);
void NotifyPropertySheetUnchanged(HWND window);
void PostPropertySheetApply(HWND window);

}  // namespace vasko
