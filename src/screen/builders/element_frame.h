// The container in which an element stands: its label, and the holder of its child elements.
#pragma once

#include <memory>
#include <string>

#include "gui/components/gui_container.h"
#include "screen/builders/element_builder.h"

namespace vasko {

int TextHeightInLayoutUnits(const std::wstring& text);

// Where the label of something at `labelled` goes: above it, unless "label" says otherwise, and clear of the
// "icon". The keys are read from `params`, as a rule the element's own.
ComponentGeometry ReadElementLabel(const Element& element, const Params& params,
                                   const ComponentGeometry& labelled);

// Holds the element's children. It has no window when `label` has no area or "label" is false.
// Throws when there is to be a label and the screen has no databases to word it.
std::shared_ptr<GuiContainer> MakeElementFrame(const Element& element, const ComponentGeometry& label = {},
                                               FrameKind kind = FrameKind::Static);

// The frame of an element at `geometry`, with its label.
std::shared_ptr<GuiContainer> MakeLabelledFrame(const Element& element, const ComponentGeometry& geometry);

// The root of a dialog's or a sub-screen's components. The "transition_checked_items" go to the validator.
std::shared_ptr<GuiContainer> MakeScreenRoot(const Element& element);

}  // namespace vasko
