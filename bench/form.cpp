// Places the controls of the form, and writes it as a layout.
#include "bench/form.h"

#include <boost/format.hpp>

#include <algorithm>

namespace vasko::bench {
namespace {

// A hundred fields must fit on the display, or some would never be painted.
constexpr int kRowsInColumn = 20;
// A label of 14 above a box of 22 leaves a gap of 6 before the next label.
constexpr int kRowPitch = 42;
// The first label reaches 14 up into this margin, so 10 stay free above it.
constexpr int kMargin = 24;
constexpr int kColumnPitch = Form::kBoxWidth + kMargin;

// Format strings that LayoutOf fills by position. Both syntaxes must take the same values in the
// same order: type, name, x, y and width for an element; width, height and modules for the dialog.
struct Syntax {
  const char* element;
  const char* dialog;
};

constexpr Syntax kJson = {
    R"({"type": "%s", "name": "%s", "params": {"x": %d, "y": %d, "width": %d}})",
    R"({"type": "Screen::Dialog", "params": {"width": %d, "height": %d}, "modules": [%s]})"};

constexpr Syntax kLua = {R"({type = "%s", name = "%s", params = {x = %d, y = %d, width = %d}})", R"(
  Qore.require("Qore.DIContainer")
  Qore.DIContainer.setup{type = "Screen::Dialog", params = {width = %d, height = %d}, modules = {%s}})"};

}  // namespace

// Needs at least one field, because the width comes from the last one. Five fields give buttons at
// y = 24 + 5 * 42 = 234 and a form of 228 by 276. A hundred fill five columns, with the last at x
// = 840, and give 1044 by 906.
Form::Form(int field_count) {
  for (int i = 0; i < field_count; ++i) {
    const std::string number = std::to_string(i + 1);
    // Fills a column downwards before starting the next: index 20 lands at the top of the second
    // column, x = 228, y = 24.
    fields.push_back({"field" + number, "Field " + number + ":", kMargin + i / kRowsInColumn * kColumnPitch,
                      kMargin + i % kRowsInColumn * kRowPitch});
  }
  const int buttons_y = kMargin + std::min(field_count, kRowsInColumn) * kRowPitch;
  ok = {"ok", "OK", kMargin, buttons_y};
  // Ends flush with the right edge of the first column: 24 + 180 - 80 = 124.
  cancel = {"cancel", "Cancel", kMargin + kBoxWidth - kButtonWidth, buttons_y};
  width = fields.back().x + kColumnPitch;
  height = buttons_y + kRowPitch;
}

// Writes the boxes first, then OK and Cancel, the order in which the yardstick creates them. Names
// are inserted without escaping, so they must not contain quotes.
std::string LayoutOf(const Form& form, LayoutKind kind) {
  const Syntax& syntax = kind == LayoutKind::Json ? kJson : kLua;
  std::string modules;
  const auto add = [&](const char* type, const Form::Control& control, int width) {
    if (!modules.empty()) modules += ",\n";
    modules += str(boost::format(syntax.element) % type % control.name % control.x % control.y % width);
  };
  for (const Form::Control& field : form.fields) add("Gui::EditBox::Feature", field, Form::kBoxWidth);
  add("Gui::PushButton::Ok", form.ok, Form::kButtonWidth);
  add("Gui::PushButton::Cancel", form.cancel, Form::kButtonWidth);
  return str(boost::format(syntax.dialog) % form.width % form.height % modules);
}

}  // namespace vasko::bench
