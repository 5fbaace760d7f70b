// Converts layout units to pixels.
#include "gui/dialog_units.h"

#include <atomic>

namespace vasko {
namespace {

constexpr DialogUnits::Base kNotMeasured{0, 0};

// Both halves change together: another thread may be laying out its own dialog meanwhile.
alignas(std::uint32_t) std::atomic<DialogUnits::Base> measured_base{kNotMeasured};

DialogUnits::Base CurrentBase() {
  const DialogUnits::Base base = measured_base.load();
  return base == kNotMeasured ? DialogUnits::kReference : base;
}

}  // namespace

void DialogUnits::Init(HWND dialog) {
  Base base = measured_base.load();
  if (base == kNotMeasured) measured_base.compare_exchange_strong(base, Measure(dialog));
}

DialogUnits::Base DialogUnits::Measure(HWND dialog) {
  // A character cell is 4 by 8 of Windows' own dialog units.
  RECT rect{0, 0, 100, 100};
  if (!dialog || !MapDialogRect(dialog, &rect)) return kReference;
  return {static_cast<std::int16_t>(MulDiv(4, rect.right, 100)),
          static_cast<std::int16_t>(MulDiv(8, rect.bottom, 100))};
}

int DialogUnits::ToPixelsX(int units) { return MulDiv(units, CurrentBase().x, kReference.x); }

int DialogUnits::ToPixelsY(int units) { return MulDiv(units, CurrentBase().y, kReference.y); }

ComponentGeometry DialogUnits::ToPixels(ComponentGeometry geometry) {
  geometry.x = ToPixelsX(geometry.x);
  geometry.y = ToPixelsY(geometry.y);
  geometry.width = ToPixelsX(geometry.width);
  geometry.height = ToPixelsY(geometry.height);
  return geometry;
}

}  // namespace vasko
