// "Gui::Image": a fixed picture.
#include "gui/components/image_box_component.h"
#include "screen/builders/component_factories.h"
#include "screen/builders/element_builder.h"

namespace vasko {
namespace {

// Turns the element's parameters straight into an image box, with the element's own name as the
// picture's name when "image_name" is absent, and transparent unless the layout says otherwise.
class ImageBuilder : public ElementBuilder {
  ProductPtr BuildElement(const Element& element) override {
    const Params& params = element.params;
    return ImageBoxComponent::Create(element.name, ReadGeometry(params), element.site,
                                     params.GetString(L"image_name", element.name),
                                     params.GetBoolean(L"transparent", true));
  }
};

}  // namespace

const ComponentFactory kImageFactory = MakeBuilder<ImageBuilder>;

}  // namespace vasko
