// The dialog that is timed, described once for the yardstick and for the library.
#pragma once

#include <string>
#include <vector>

namespace vasko::bench {

// Labelled edit boxes in columns, with OK and Cancel below. In pixels at 96 dpi, which are also layout units.
struct Form {
  static constexpr int kLabelHeight = 14;
  static constexpr int kRowHeight = 22;
  static constexpr int kBoxWidth = 180;
  static constexpr int kButtonWidth = 80;
  static constexpr int kMostCharacters = 32;

  struct Control {
    std::string name;
    // A button's text, or that of the label above a box.
    std::string caption;
    int x;
    int y;
  };

  explicit Form(int field_count);

  std::vector<Control> fields;
  Control ok;
  Control cancel;
  int width;
  int height;
};

enum class LayoutKind { Json, Lua };

// The content of a ".dij" or a ".dil" file.
std::string LayoutOf(const Form& form, LayoutKind kind);

}  // namespace vasko::bench
