// "Gui::EditBox::Feature", "Gui::EditBox::Confirm::Feature" and "Gui::SpinBox::Feature": features to type in.
#include "screen/builders/edit_box_builders.h"

#include <algorithm>

#include "common/host/borrowed.h"
#include "common/storage/local_storage.h"
#include "common/util/make_shared.h"
#include "common/util/numbers.h"
#include "gui/components/checked_edit_boxes.h"
#include "gui/components/confirmation_edit_box_component.h"
#include "gui/components/static_component.h"
#include "gui/coordinators/edit_views.h"
#include "gui/coordinators/range_coordinator.h"
#include "gui/coordinators/string_coordinator.h"
#include "model/screen_model.h"
#include "screen/builders/component_factories.h"
#include "screen/builders/element_frame.h"
#include "screen/builders/element_icons.h"
#include "screen/input_validator.h"

namespace vasko {
namespace {

// The limits of pages and device addresses, where the layout names none.
constexpr int kLowestNumber = 1;
constexpr int kHighestNumber = 999999999;
// From the first field of a confirmation pair down to the second, in layout units.
constexpr int kConfirmationOffset = 40;

// A layout can have a box masked, but cannot unmask a private feature.
bool IsMasked(const Element& element) {
  if (element.params.GetBoolean(L"mask")) return true;
  const auto& storage = element.site.local_storage;
  const Json::Value* settings =
      storage ? storage->ReadOnlyLayer().GetDocument(L"gui/main", L"fixed_settings") : nullptr;
  return settings &&
         std::ranges::count(JsonGetStringArray(*settings, L".private_features"), element.name) > 0;
}

// The value of the feature that `key` names. Throws when that is no number.
unsigned ReadPageLimit(const Element& element, std::wstring_view key, unsigned fallback) {
  const std::wstring feature = element.params.GetString(key);
  const SharedFeature record =
      element.model && !feature.empty() ? element.model->GetFeature(feature) : nullptr;
  return record ? ParseUnsigned(CopyText(record->current_value)).value() : fallback;
}

// What follows once a box is in its frame: the coordinator gets both, and the frame its balloon and icon.
template <class FeatureCoordinator, class View>
void FinishElement(ComponentBuilder& builder, const Element& element, const ComponentGeometry& geometry,
                   const std::shared_ptr<GuiContainer>& frame, FeatureCoordinator& coordinator,
                   const std::shared_ptr<View>& view) {
  coordinator.SetView(view);
  coordinator.SetWholeGui(frame);
  frame->AddChild(AttachElementBalloon(builder, element, geometry, kRowBalloonOffset, false));
  frame->AddChild(MakeElementIcon(builder, element));
}

void AddToValidator(const Element& element, const std::shared_ptr<InputField>& box) {
  if (const auto validator = element.context.GetInputValidator()) validator->AddComponent(box);
}

std::shared_ptr<StringCoordinator> MakeStringCoordinator(const Element& element, bool broadcast) {
  return OrThrow(
      StringCoordinator::Create(element.name, element.model, element.site.parent_window, broadcast),
      "The edit box has no coordinator.");
}

class ConfirmEditBoxFeatureBuilder : public ElementBuilder {
  ProductPtr BuildElement(const Element& element) override {
    const Params& params = element.params;
    const auto confirm = params.GetValue<Params>(L"confirm");
    const ComponentGeometry first = ReadRowGeometry(params);
    const ComponentGeometry second = ReadRowGeometry(params.HashOrEmpty(L"confirm"),
                                                     {first.x, first.y + kConfirmationOffset, first.width});

    const auto frame = MakeLabelledFrame(element, first);
    const auto coordinator = Keep(MakeStringCoordinator(element, false));
    const auto pair = OrThrow(ConfirmationEditBoxComponent::Create(element.name, first, second, element.site,
                                                                   coordinator, params.GetBoolean(L"mask")),
                              "The element has no edit boxes.");
    const auto label = StaticComponent::Create(element.name + ConfirmationEditBoxComponent::kNameSuffix,
                                               ReadElementLabel(element, confirm ? *confirm : params, second),
                                               element.site, StaticKind::Text, {}, true);
    pair->SetConfirmationLabel(label);
    frame->AddChild(pair);
    frame->AddChild(label);
    FinishElement(*this, element, first, frame, *coordinator, std::make_shared<EditBoxView>(pair));
    AddToValidator(element, pair);
    return frame;
  }
};

class SpinBoxFeatureBuilder : public ElementBuilder {
  ProductPtr BuildElement(const Element& element) override {
    const ComponentGeometry geometry = ReadRowGeometry(element.params);
    const auto frame = MakeLabelledFrame(element, geometry);
    const auto coordinator =
        Keep(OrThrow(RangeCoordinator::Create(element.name, element.model, element.site.parent_window),
                     "The spin box has no coordinator."));
    const auto box = UpDownBoxComponent::Create(element.name, geometry, element.site, coordinator);
    frame->AddChild(box);
    FinishElement(*this, element, geometry, frame, *coordinator, std::make_shared<UpDownBoxView>(box));
    return frame;
  }
};

}  // namespace

ProductPtr EditBoxFeatureBuilder::BuildElement(const Element& element) {
  ComponentGeometry geometry = ReadTextGeometry(element.params);
  if (element.params.GetInteger(L"height", -1) != -1) geometry.style = EditBoxComponent::kMultilineStyle;

  const auto frame = MakeLabelledFrame(element, geometry);
  const auto coordinator = Keep(MakeStringCoordinator(element, variant_ == EditBoxVariant::PageRange));
  const auto box = CreateBox(element, geometry, coordinator);
  frame->AddChild(box);
  FinishElement(*this, element, geometry, frame, *coordinator, std::make_shared<EditBoxView>(box));
  AddToValidator(element, box);
  return frame;
}

std::shared_ptr<EditBoxComponent> EditBoxFeatureBuilder::CreateBox(
    const Element& element, const ComponentGeometry& geometry,
    const std::shared_ptr<Coordinator>& coordinator) const {
  const Params& params = element.params;
  switch (variant_) {
    case EditBoxVariant::Plain:
      return EditBoxComponent::Create(element.name, geometry, element.site, coordinator,
                                      {.mask = IsMasked(element),
                                       .readonly = params.GetBoolean(L"readonly"),
                                       .readonly_with_border = params.GetBoolean(L"readonly_withborder")});
    case EditBoxVariant::PageRange:
      return RangeEditBoxComponent::Create(element.name, geometry, element.site, coordinator,
                                           ReadPageLimit(element, L"min_item", kLowestNumber),
                                           ReadPageLimit(element, L"max_item", kHighestNumber));
    case EditBoxVariant::Email:
      return EmailEditBoxComponent::Create(element.name, geometry, element.site, coordinator,
                                           IsMasked(element));
    case EditBoxVariant::DeviceAddress:
      return DeviceaddressEditBoxComponent::Create(element.name, geometry, element.site, coordinator,
                                                   params.GetInteger(L"min", kLowestNumber),
                                                   params.GetInteger(L"max", kHighestNumber));
  }
  return nullptr;
}

const ComponentFactory kEditBoxFactory = MakeBuilder<EditBoxFeatureBuilder>;
const ComponentFactory kConfirmEditBoxFactory = MakeBuilder<ConfirmEditBoxFeatureBuilder>;
const ComponentFactory kSpinBoxFactory = MakeBuilder<SpinBoxFeatureBuilder>;

}  // namespace vasko
