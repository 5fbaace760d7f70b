// Where a component stands, and the little else that a layout says about its looks.
#pragma once

#include "common/util/win32.h"

#include <optional>

namespace vasko {

// Builders fill it in layout units; a component keeps its own copy in pixels.
struct ComponentGeometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // Window style bits, added to those of the component's class.
  DWORD style = 0;
  std::optional<COLORREF> background = std::nullopt;
};

}  // namespace vasko
