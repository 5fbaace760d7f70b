// The builder of an edit box for a feature of type "string", in each of its variants.
#pragma once

#include <memory>

#include "gui/components/edit_box_component.h"
#include "screen/builders/element_builder.h"

namespace vasko {

enum class EditBoxVariant { Plain, PageRange, Email, DeviceAddress };

// "Gui::EditBox::Feature" is the plain variant. The others have no element type.
class EditBoxFeatureBuilder : public ElementBuilder {
 public:
  explicit EditBoxFeatureBuilder(EditBoxVariant variant = EditBoxVariant::Plain) : variant_(variant) {}

 private:
  ProductPtr BuildElement(const Element& element) override;

  std::shared_ptr<EditBoxComponent> CreateBox(const Element& element, const ComponentGeometry& geometry,
                                              const std::shared_ptr<Coordinator>& coordinator) const;

  const EditBoxVariant variant_;
};

}  // namespace vasko
