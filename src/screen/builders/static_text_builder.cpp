// "Gui::StaticText": a label that belongs to no feature.
#include "gui/components/static_component.h"
#include "screen/builders/component_factories.h"
#include "screen/builders/element_builder.h"

namespace vasko {
namespace {

// The labels at the two ends of a scale change places when it is mirrored.
std::wstring SwapMinMaxSuffix(const std::wstring& name) {
  for (const auto& [from, to] : {std::pair{L"_max", L"_min"}, std::pair{L"_min", L"_max"}}) {
    const std::size_t first = name.find(from);
    if (first != std::wstring::npos && name.substr(first) == from) return name.substr(0, first) + to;
  }
  return name;
}

class StaticTextBuilder : public ElementBuilder {
  ProductPtr BuildElement(const Element& element) override {
    const bool swap = element.site.right_to_left && element.params.GetBoolean(L"reverse");
    return StaticComponent::Create(swap ? SwapMinMaxSuffix(element.name) : element.name,
                                   ReadTextGeometry(element.params), element.site, StaticKind::Text,
                                   element.params.GetString(L"display_string"));
  }
};

}  // namespace

const ComponentFactory kStaticTextFactory = MakeBuilder<StaticTextBuilder>;

}  // namespace vasko
