// The two small pictures beside an element's control: its icon and its balloon icon.
//
// Both functions answer null when the element has none, which GuiContainer::AddChild ignores. What must live
// on besides the result is kept by `builder`.
#pragma once

#include <memory>

#include "gui/components/balloon_icon_component.h"
#include "gui/views.h"
#include "screen/builders/element_builder.h"

namespace vasko {

// Width and height, in layout units.
constexpr int kBalloonSize = 17;
// The vertical offset of a balloon icon beside a control of the standard height.
constexpr int kRowBalloonOffset = 2;

// The "icon", which follows the value of the element's feature. With a view, a click selects its next item.
std::shared_ptr<GuiComponent> MakeElementIcon(ComponentBuilder& builder, const Element& element,
                                              const std::shared_ptr<PickOneView>& view = nullptr);

// The "balloon" of the control at `geometry`. Unless shown by its coordinator, it is visible while the
// container that it is added to is disabled.
std::shared_ptr<BalloonIconComponent> AttachElementBalloon(ComponentBuilder& builder, const Element& element,
                                                           const ComponentGeometry& geometry,
                                                           int vertical_offset, bool shown_by_coordinator);

}  // namespace vasko
