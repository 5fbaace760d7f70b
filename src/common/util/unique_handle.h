// One move-only owner for every kind of Win32 handle.
#pragma once

#include "common/util/win32.h"

#include <utility>

namespace vasko {

// `Close` is anything callable with the handle. Null and INVALID_HANDLE_VALUE both count as no handle.
template <class Handle, auto Close>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    Reset(other.Release());
    return *this;
  }
  ~UniqueHandle() { Reset(); }

  explicit operator bool() const { return IsValid(handle_); }
  Handle Get() const { return handle_; }

  // For functions that answer the handle through a pointer.
  Handle* Put() {
    Reset();
    return &handle_;
  }

  [[nodiscard]] Handle Release() { return std::exchange(handle_, nullptr); }

  void Reset(Handle handle = nullptr) {
    if (const Handle old = std::exchange(handle_, handle); IsValid(old)) Close(old);
  }

 private:
  static bool IsValid(Handle handle) { return handle && handle != INVALID_HANDLE_VALUE; }

  Handle handle_ = nullptr;
};

namespace detail {
// An imported function's address is no constant, so each closer gets a function of our own.
inline void CloseKernelHandle(HANDLE handle) { CloseHandle(handle); }
inline void CloseFind(HANDLE handle) { FindClose(handle); }
inline void CloseKey(HKEY key) { RegCloseKey(key); }
inline void CloseModule(HMODULE module) { FreeLibrary(module); }
inline void FreeLocal(void* memory) { LocalFree(memory); }
inline void FreeGlobal(void* memory) { GlobalFree(memory); }
inline void DeleteGdiObject(HGDIOBJ object) { DeleteObject(object); }
inline void DeleteMemoryDc(HDC dc) { DeleteDC(dc); }
}  // namespace detail

using UniqueKernelHandle = UniqueHandle<HANDLE, detail::CloseKernelHandle>;
using UniqueFind = UniqueHandle<HANDLE, detail::CloseFind>;
using UniqueKey = UniqueHandle<HKEY, detail::CloseKey>;
using UniqueModule = UniqueHandle<HMODULE, detail::CloseModule>;
using UniqueBitmap = UniqueHandle<HBITMAP, detail::DeleteGdiObject>;
using UniqueBrush = UniqueHandle<HBRUSH, detail::DeleteGdiObject>;
using UniqueFont = UniqueHandle<HFONT, detail::DeleteGdiObject>;
using UniquePen = UniqueHandle<HPEN, detail::DeleteGdiObject>;
using UniqueMemoryDc = UniqueHandle<HDC, detail::DeleteMemoryDc>;
template <class Pointer>
using UniqueLocal = UniqueHandle<Pointer, detail::FreeLocal>;
template <class Pointer>
using UniqueGlobal = UniqueHandle<Pointer, detail::FreeGlobal>;

// A window's device context, for the length of a scope.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;

  explicit operator bool() const { return dc_ != nullptr; }
  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// Keeps a GDI object selected into a device context for the length of a scope.
class ScopedSelect {
 public:
  ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
  ~ScopedSelect() {
    if (previous_) SelectObject(dc_, previous_);
  }
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace vasko
