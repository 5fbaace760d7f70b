// "Gui::GroupBox": a captioned box round its child elements; without a size it only groups them.
#include "screen/builders/component_factories.h"
#include "screen/builders/element_frame.h"

namespace vasko {
namespace {

class GroupBoxBuilder : public ElementBuilder {
  ProductPtr BuildElement(const Element& element) override {
    return MakeElementFrame(element, ReadGeometry(element.params), FrameKind::GroupBox);
  }
};

}  // namespace

const ComponentFactory kGroupBoxFactory = MakeBuilder<GroupBoxBuilder>;

}  // namespace vasko
