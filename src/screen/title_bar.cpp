// Reading a title bar's colours, and drawing its gradient and text.
#include "screen/title_bar.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/storage/storage_location_accessor.h"
#include "common/util/storage_location.h"
#include "common/util/unique_handle.h"
#include "gui/dialog_units.h"

namespace vasko {
namespace {

// From the bar's lower left corner, in layout units.
constexpr int kTextIndent = 10;
constexpr int kTextRise = 22;

TitleBarColors DefaultColors() {
  return {{{RGB(224, 232, 248), RGB(208, 224, 240), RGB(192, 208, 232)},
           {RGB(176, 200, 224), RGB(184, 208, 232), RGB(208, 232, 240)}},
          RGB(47, 54, 153)};
}

// The first three integers of an array.
std::optional<COLORREF> ReadRgb(const Json::Value& array) {
  if (!array.isArray()) return std::nullopt;
  std::vector<BYTE> channels;
  for (const Json::Value& element : array) {
    if (element.type() == Json::intValue || element.type() == Json::uintValue)
      channels.push_back(static_cast<BYTE>(std::clamp(element.asDouble(), 0.0, 255.0)));
  }
  if (channels.size() < 3) return std::nullopt;
  return RGB(channels[0], channels[1], channels[2]);
}

std::vector<COLORREF> ReadBar(const Json::Value& array) {
  std::vector<COLORREF> bar;
  if (!array.isArray()) return bar;
  for (const Json::Value& element : array) {
    if (const auto color = ReadRgb(element)) bar.push_back(*color);
  }
  if (bar.size() == 1) bar.push_back(bar.front());
  return bar;
}

std::wstring ReadColorSetting(LocalStorage* storage) {
  if (!storage) return {};
  const auto [folder, name] = storage->GetStringPair();
  const std::wstring setting = GetStoredJsonString(storage, folder, name, L".subscreen_titlebar_color");
  return setting.empty() ? GetStoredJsonString(storage, folder, name, L".subscreen_titlebar_color_uri")
                         : setting;
}

TRIVERTEX MakeVertex(LONG x, LONG y, COLORREF color) {
  const auto widen = [](BYTE channel) { return static_cast<COLOR16>(channel << 8); };
  return {x, y, widen(GetRValue(color)), widen(GetGValue(color)), widen(GetBValue(color)), 0};
}

}  // namespace

TitleBarColors ReadTitleBarColors(LocalStorage* storage, const std::wstring& setting, COLORREF title_text) {
  const StorageLocation source = IsStorageLocation(setting)
                                     ? ParseLocalLocation(setting)
                                     : StorageLocation{L"gui/config", L"titlebarcolor", L'.' + setting};
  const Json::Value* document = storage ? storage->GetDocument(source.folder, source.name) : nullptr;
  if (!document) return DefaultColors();
  const Json::Value& bars = MakeJsonPath(source.path + L".bar").Resolve(*document);
  if (!bars.isArray() || bars.empty()) return DefaultColors();

  TitleBarColors colors;
  colors.title_text = ReadRgb(MakeJsonPath(source.path + L".title").Resolve(*document)).value_or(title_text);
  for (const Json::Value& entry : bars) {
    if (auto bar = ReadBar(entry); !bar.empty()) colors.gradient_bars.push_back(std::move(bar));
  }
  return colors;
}

void TitleBar::LoadTitleBarColors(LocalStorage* storage) {
  std::wstring setting = ReadColorSetting(storage);
  if (setting == color_setting_ && !colors_.gradient_bars.empty()) return;
  colors_ = ReadTitleBarColors(storage, setting, colors_.title_text);
  color_setting_ = std::move(setting);
}

void TitleBar::DrawGradient(HDC dc, const RECT& bar) const {
  int total = 0;
  for (const auto& colors : colors_.gradient_bars) total += static_cast<int>(colors.size()) - 1;
  const auto above = [&](int segments) { return bar.bottom - segments * (bar.bottom - bar.top) / total; };

  int remaining = total;
  for (const auto& colors : colors_.gradient_bars) {
    for (std::size_t i = 1; i < colors.size(); ++i, --remaining) {
      TRIVERTEX corners[] = {MakeVertex(bar.left, above(remaining), colors[i - 1]),
                             MakeVertex(bar.right, above(remaining - 1), colors[i])};
      GRADIENT_RECT segment = {0, 1};
      GradientFill(dc, corners, std::size(corners), &segment, 1, GRADIENT_FILL_RECT_V);
    }
  }
}

void TitleBar::DrawTitleText(HDC dc, const RECT& bar, HFONT font, const std::wstring& text) const {
  const ScopedSelect selection(dc, font);
  const int mode = SetBkMode(dc, TRANSPARENT);
  const COLORREF color = SetTextColor(dc, colors_.title_text);
  // The bar reaches one pixel further out than the content, with which the text lines up.
  TextOutW(dc, bar.left + 1 + DialogUnits::ToPixelsX(kTextIndent),
           bar.bottom - DialogUnits::ToPixelsX(kTextRise), text.c_str(), static_cast<int>(text.size()));
  SetTextColor(dc, color);
  SetBkMode(dc, mode);
}

}  // namespace vasko
