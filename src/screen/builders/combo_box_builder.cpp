// "Gui::ComboBox::Feature": the drop-down list of the pick-one feature that the element is named after.
#include "gui/coordinators/combo_box_view.h"
#include "gui/coordinators/pick_one_coordinator.h"
#include "screen/builders/component_factories.h"
#include "screen/builders/element_frame.h"
#include "screen/builders/element_icons.h"

namespace vasko {
namespace {

class ComboBoxFeatureBuilder : public ElementBuilder {
  ProductPtr BuildElement(const Element& element) override {
    const ComponentGeometry geometry = ReadRowGeometry(element.params);
    const auto frame = MakeLabelledFrame(element, geometry);
    const auto coordinator =
        Keep(PickOneCoordinator::Create(element.name, element.model, element.site.parent_window));
    if (!coordinator) return nullptr;

    // An icon shows the choice in place of images in the list.
    ComponentSite site = element.site;
    if (element.params.GetValue<Params>(L"icon")) site.local_storage = nullptr;
    const auto combo_box = ComboBoxComponent::Create(element.name, geometry, site, coordinator);
    frame->AddChild(combo_box);
    coordinator->SetView(std::make_shared<ComboBoxView>(combo_box));
    coordinator->SetWholeGui(frame);

    const auto balloon = AttachElementBalloon(*this, element, geometry, kRowBalloonOffset, true);
    if (balloon && !element.params.GetValue<Params>(L"balloon")) balloon->SetTarget(combo_box);
    frame->AddChild(balloon);
    frame->AddChild(MakeElementIcon(*this, element, coordinator->GetView()));
    return frame;
  }
};

}  // namespace

const ComponentFactory kComboBoxFactory = MakeBuilder<ComboBoxFeatureBuilder>;

}  // namespace vasko
