// The title bar of a sub-screen: its configured colours, and its drawing.
#pragma once

#include "common/util/win32.h"

#include <string>
#include <vector>

namespace vasko {

class LocalStorage;

struct TitleBarColors {
  bool operator==(const TitleBarColors&) const = default;

  // From top to bottom. A bar has at least two colours, and fades from each to the next.
  std::vector<std::vector<COLORREF>> gradient_bars;
  COLORREF title_text = 0;
};

// `setting` is a "local:" location, or else a member of "gui/config/titlebarcolor" (empty for the whole).
// Where that has no "bar", the answer is the default colours. Where it names no colour for the text, the text
// keeps `title_text`.
TitleBarColors ReadTitleBarColors(LocalStorage* storage, const std::wstring& setting,
                                  COLORREF title_text = 0);

class TitleBar {
 public:
  // In layout units.
  static constexpr int kHeight = 30;

  // Reads the colours again only when the storage's setting has changed.
  void LoadTitleBarColors(LocalStorage* storage);
  // `bar` is in pixels.
  void DrawGradient(HDC dc, const RECT& bar) const;
  void DrawTitleText(HDC dc, const RECT& bar, HFONT font, const std::wstring& text) const;

 private:
  std::wstring color_setting_;
  TitleBarColors colors_;
};

}  // namespace vasko
