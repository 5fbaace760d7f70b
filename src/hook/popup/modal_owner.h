// The application's window that owns a popup.
#pragma once

#include "common/util/win32.h"

namespace vasko {

// Finds the window from the thread's active one, and keeps it and its top-level window disabled for the
// length of a scope. A window that was disabled already stays so.
class [[nodiscard]] ModalOwner {
 public:
  ModalOwner();
  ~ModalOwner();
  ModalOwner(const ModalOwner&) = delete;
  ModalOwner& operator=(const ModalOwner&) = delete;

  // Null when the thread has no active window.
  HWND Get() const { return owner_; }

 private:
  HWND owner_ = nullptr;
  HWND disabled_owner_ = nullptr;
  HWND disabled_root_ = nullptr;
};

}  // namespace vasko
