// Copies a window from the screen and lets GDI+ encode it.
#include "sample/core/screenshot.h"

#include <gdiplus.h>

#include <stdexcept>

#include "common/util/guards.h"
#include "common/util/unique_handle.h"

namespace vasko::sample {
namespace {

constexpr CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

// Drawing reaches the screen only once the thread has been idle for a moment.
void LetPaint() {
  for (int turn = 0; turn < 3; ++turn) {
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessageW(&message);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, 0);
  }
}

UniqueBitmap CopyFromScreen(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  const WindowDc screen(nullptr);
  UniqueBitmap bitmap(CreateCompatibleBitmap(screen.Get(), width, height));
  const UniqueMemoryDc dc(CreateCompatibleDC(screen.Get()));
  const ScopedSelect select(dc.Get(), bitmap.Get());
  BitBlt(dc.Get(), 0, 0, width, height, screen.Get(), rect.left, rect.top, SRCCOPY);
  return bitmap;
}

}  // namespace

void SaveScreenshot(HWND window, const std::wstring& path) {
  LetPaint();
  const UniqueBitmap bitmap = CopyFromScreen(window);

  ULONG_PTR token = 0;
  const Gdiplus::GdiplusStartupInput input;
  Gdiplus::GdiplusStartup(&token, &input, nullptr);
  const ScopeExit shut_down([&] { Gdiplus::GdiplusShutdown(token); });
  if (Gdiplus::Bitmap(bitmap.Get(), nullptr).Save(path.c_str(), &kPngEncoder, nullptr) != Gdiplus::Ok) {
    throw std::runtime_error("cannot save a screenshot");
  }
}

}  // namespace vasko::sample
