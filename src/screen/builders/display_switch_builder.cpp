// "Control::DisplaySwitch": shows one of the layout's other elements, chosen by the value of a feature.
#include "gui/coordinators/display_switcher.h"
#include "screen/builders/component_factories.h"
#include "screen/builders/element_builder.h"

namespace vasko {
namespace {

// An entry is a reference to an element, or an object with one under "display".
std::shared_ptr<GuiComponent> ReadMember(const Params& members, const std::wstring& key) {
  constexpr wchar_t kWindowComponents[] = L"Gui::.*";
  const auto member = members.GetContent<GuiComponent>(key, kWindowComponents);
  return member ? member : members.HashOrEmpty(key).GetContent<GuiComponent>(L"display", kWindowComponents);
}

class DisplaySwitchBuilder : public ElementBuilder {
  ProductPtr BuildElement(const Element& element) override {
    const auto switcher = Keep(DisplaySwitcher::Create(element.params.GetString(L"target", element.name),
                                                       element.model, element.site.parent_window));
    if (!switcher) return nullptr;

    const Params& members = element.params.HashOrEmpty(L"members");
    for (const std::wstring& key : members.Keys()) {
      const auto member = ReadMember(members, key);
      if (member && member->FindCoordinator(L"TableCoordinator", {})) switcher->SetNotifyAfterSwitch();
      switcher->AddMember(key, member);
    }
    return nullptr;
  }
};

}  // namespace

const ComponentFactory kDisplaySwitchFactory = MakeBuilder<DisplaySwitchBuilder>;

}  // namespace vasko
