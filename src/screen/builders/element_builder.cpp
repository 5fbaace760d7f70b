// Finding an element's screen, and reading its place and colours.
#include "screen/builders/element_builder.h"

namespace vasko {

void ElementBuilder::Build(const std::wstring& name, const Params& params) {
  const auto context = params.GetObject<ScreenContext>(L"context");
  const auto screen = params.GetObject<Screen>(L"screen");
  if (!context) return;
  SetProduct(BuildElement(
      {name, params, *context, screen, context->MakeComponentSite(), context->GetScreenModel()}));
}

ComponentGeometry ReadGeometry(const Params& params, const ComponentGeometry& defaults) {
  ComponentGeometry geometry = defaults;
  geometry.x = params.GetInteger(L"x", defaults.x);
  geometry.y = params.GetInteger(L"y", defaults.y);
  geometry.width = params.GetInteger(L"width", defaults.width);
  geometry.height = params.GetInteger(L"height", defaults.height);
  return geometry;
}

ComponentGeometry ReadRowGeometry(const Params& params, const ComponentGeometry& defaults) {
  ComponentGeometry geometry = ReadGeometry(params, defaults);
  geometry.height = kStandardHeight;
  return geometry;
}

ComponentGeometry ReadTextGeometry(const Params& params) {
  return params.GetInteger(L"height", -1) == -1 ? ReadRowGeometry(params) : ReadGeometry(params);
}

std::optional<COLORREF> ReadColor(const Params& params, std::wstring_view key) {
  const auto color = params.GetValue<Params>(key);
  if (!color) return std::nullopt;
  return RGB(color->GetInteger(L"r"), color->GetInteger(L"g"), color->GetInteger(L"b"));
}

}  // namespace vasko
