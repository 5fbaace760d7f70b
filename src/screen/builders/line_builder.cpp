// "Gui::Line": a sunken separator.
#include "gui/components/static_component.h"
#include "screen/builders/component_factories.h"
#include "screen/builders/element_builder.h"

namespace vasko {
namespace {

// Makes a static line from a single "length": the direction decides which side of the rectangle
// gets that length and which gets this constant, so a length of 100 becomes 100 x 2, or 2 x 100
// when vertical.
constexpr int kThickness = 2;

class LineBuilder : public ElementBuilder {
  ProductPtr BuildElement(const Element& element) override {
    const int length = element.params.GetInteger(L"length");
    const bool vertical = element.params.GetBoolean(L"vertical");
    ComponentGeometry geometry = ReadGeometry(element.params);
    geometry.width = vertical ? kThickness : length;
    geometry.height = vertical ? length : kThickness;
    return StaticComponent::Create(element.name, geometry, element.site, StaticKind::Line);
  }
};

}  // namespace

const ComponentFactory kLineFactory = MakeBuilder<LineBuilder>;

}  // namespace vasko
