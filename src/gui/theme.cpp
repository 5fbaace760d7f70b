// Visual styles where the application has them, and the high-contrast test.
#include "gui/theme.h"

#include <commctrl.h>
#include <shlwapi.h>

#include <algorithm>
#include <utility>

#include "common/util/guards.h"

namespace vasko {
namespace {

template <class Function>
bool FindEntry(const UniqueModule& library, const char* name, Function*& entry) {
  entry = library ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library.Get(), name)))
                  : nullptr;
  return entry != nullptr;
}

// UxTheme for the length of one call, where the common controls are recent enough for it.
class UxTheme {
 public:
  UxTheme() {
    if (ThemeApi::GetComCtlVersion() >= ThemeApi::kFirstThemedComCtlVersion)
      library_.Reset(LoadLibraryW(L"UxTheme.DLL"));
  }

  // False, and the library let go, when any of the entries is missing: the call then does nothing.
  template <class... Functions>
  bool Find(std::pair<const char*, Functions*&>... entries) {
    if (!(FindEntry(library_, entries.first, entries.second) && ...)) library_.Reset();
    return static_cast<bool>(library_);
  }

 private:
  UniqueModule library_;
};

template <class Function>
std::pair<const char*, Function*&> Entry(const char* name, Function*& entry) {
  return {name, entry};
}

// Where to draw one tile of the given size so that it lines up with the tab's display area. The tile's bitmap
// reaches from (0, 0) to the right and bottom edges.
RECT AlignTile(HWND tab, HWND target, SIZE tile) {
  RECT client{};
  GetClientRect(target, &client);
  RECT area{};
  GetClientRect(tab, &area);
  SendMessageW(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  MapWindowPoints(tab, target, reinterpret_cast<POINT*>(&area), 2);

  const LONG left = std::min(area.left % tile.cx, 0L);
  const LONG top = std::min(area.top % tile.cy, 0L);
  return {left, top, std::min(left + tile.cx, client.right), std::min(top + tile.cy, client.bottom)};
}

}  // namespace

int ThemeApi::GetComCtlVersion() {
  // Loaded by name, so that the caller's activation context chooses the version.
  const UniqueModule library(LoadLibraryW(L"comctl32.dll"));
  DLLGETVERSIONPROC get_version = nullptr;
  DLLVERSIONINFO version{};
  version.cbSize = sizeof version;
  if (!FindEntry(library, "DllGetVersion", get_version) || get_version(&version) != S_OK) return 0;
  return static_cast<int>(version.dwMajorVersion);
}

bool ThemeApi::EnableDialogTexture(HWND window) {
  UxTheme ux;
  decltype(&EnableThemeDialogTexture) enable = nullptr;
  return ux.Find(Entry("EnableThemeDialogTexture", enable)) && enable(window, ETDT_ENABLETAB) == S_OK;
}

UniqueBrush ThemeApi::CreateThemedBackgroundBrush(HWND tab, HWND target, const wchar_t* class_list, int part,
                                                  int state) {
  UxTheme ux;
  decltype(&IsThemeActive) is_active = nullptr;
  decltype(&OpenThemeData) open = nullptr;
  decltype(&CloseThemeData) close = nullptr;
  decltype(&GetThemePartSize) get_part_size = nullptr;
  decltype(&DrawThemeBackground) draw_background = nullptr;
  if (!ux.Find(Entry("IsThemeActive", is_active), Entry("OpenThemeData", open),
               Entry("CloseThemeData", close), Entry("GetThemePartSize", get_part_size),
               Entry("DrawThemeBackground", draw_background)) ||
      !is_active()) {
    return {};
  }
  const HTHEME theme = open(target, class_list);
  if (!theme) return {};
  const ScopeExit close_theme([&] { close(theme); });

  const WindowDc dc(target);
  const UniqueMemoryDc memory_dc(CreateCompatibleDC(dc.Get()));
  SIZE tile{};
  get_part_size(theme, memory_dc.Get(), part, state, nullptr, TS_TRUE, &tile);
  if (tile.cx < 1 || tile.cy < 1) return {};

  const RECT rect = AlignTile(tab, target, tile);
  const UniqueBitmap bitmap(CreateCompatibleBitmap(dc.Get(), rect.right, rect.bottom));
  if (!bitmap) return {};
  const ScopedSelect selection(memory_dc.Get(), bitmap.Get());
  if (draw_background(theme, memory_dc.Get(), part, state, &rect, nullptr) != S_OK) return {};
  return UniqueBrush(CreatePatternBrush(bitmap.Get()));
}

HRESULT ThemeApi::GetThemeMargins(HWND window, const wchar_t* class_list, HDC dc, int part, int state,
                                  int property, RECT* rect, MARGINS* margins) {
  UxTheme ux;
  decltype(&OpenThemeData) open = nullptr;
  decltype(&CloseThemeData) close = nullptr;
  decltype(&::GetThemeMargins) get_margins = nullptr;
  if (!ux.Find(Entry("OpenThemeData", open), Entry("CloseThemeData", close),
               Entry("GetThemeMargins", get_margins))) {
    return E_FAIL;
  }
  const HTHEME theme = open(window, class_list);
  if (!theme) return E_FAIL;
  const ScopeExit close_theme([&] { close(theme); });
  return get_margins(theme, dc, part, state, property, rect, margins);
}

bool IsHighContrast() {
  HIGHCONTRASTW info{};
  info.cbSize = sizeof info;
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof info, &info, 0) &&
         (info.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace vasko
