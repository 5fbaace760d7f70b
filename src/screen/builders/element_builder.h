// The base of every element builder, and the readers of the keys that most elements have.
//
// A new element type is one source file like line_builder.cpp, its factory's name in component_factories.h
// and a row in the table of component_factories.cpp.
#pragma once

#include "common/util/win32.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "container/component_builder.h"
#include "gui/component_geometry.h"
#include "gui/components/component_site.h"
#include "screen/screen.h"
#include "screen/screen_context.h"

namespace vasko {

// Of edit boxes, lists, buttons and texts, in layout units.
constexpr int kStandardHeight = 22;

// One element of a layout while it is built, and the screen that it is for.
struct Element {
  const std::wstring& name;
  const Params& params;
  const ScreenContext& context;
  // Null where the layout gives the element a "screen" of its own; the element then goes without what needs
  // the screen. Only a dialog's elements find a dialog here:
  // std::dynamic_pointer_cast<Screen::Dialog>(screen).
  const std::shared_ptr<Screen>& screen;
  // What component creators take, and with its parent window what coordinators take.
  const ComponentSite site;
  const std::shared_ptr<ScreenModel> model;
};

class ElementBuilder : public ComponentBuilder {
 public:
  // Builds nothing when the layout has hidden the "context".
  void Build(const std::wstring& name, const Params& params) final;

 private:
  // Answers the element's product, or null. What must live on besides, coordinators and views, goes to Keep.
  virtual ProductPtr BuildElement(const Element& element) = 0;
};

// "x", "y", "width" and "height" of an element, or of one of its objects such as "icon".
ComponentGeometry ReadGeometry(const Params& params, const ComponentGeometry& defaults = {});
// The same for an element that is always of the standard height.
ComponentGeometry ReadRowGeometry(const Params& params, const ComponentGeometry& defaults = {});
// The same for a text, whose height is the standard one when it is absent or -1.
ComponentGeometry ReadTextGeometry(const Params& params);

inline bool HasArea(const ComponentGeometry& geometry) { return geometry.width > 0 && geometry.height > 0; }

// An object with "r", "g" and "b".
std::optional<COLORREF> ReadColor(const Params& params, std::wstring_view key);

}  // namespace vasko
