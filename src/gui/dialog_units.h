// Converts layout units, which are pixels of 8-point Tahoma at 96 dpi, to pixels of the real screen.
#pragma once

#include "common/util/win32.h"

#include <cstdint>

#include "gui/component_geometry.h"

namespace vasko {

class DialogUnits {
 public:
  // The average character cell of a dialog's font.
  struct Base {
    bool operator==(const Base&) const = default;

    std::int16_t x;
    std::int16_t y;
  };
  static constexpr Base kReference{6, 13};

  // Adopts the base of the first dialog of the process; until then both conversions are the identity.
  static void Init(HWND dialog);
  // The reference base when the window is no dialog.
  static Base Measure(HWND dialog);

  static int ToPixelsX(int units);
  static int ToPixelsY(int units);
  static ComponentGeometry ToPixels(ComponentGeometry geometry);
};

}  // namespace vasko
