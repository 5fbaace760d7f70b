// "Gui::Text::Util::Enumerate": a read-only text whose lines come from the layout or from stored data.
#include "gui/command.h"
#include "gui/components/text_component.h"
#include "gui/coordinators/pick_one_config_coordinator.h"
#include "gui/coordinators/text_view.h"
#include "screen/builders/component_factories.h"
#include "screen/builders/element_frame.h"

namespace vasko {
namespace {

// Builds a read-only text inside a frame and lets a coordinator supply its content. BuildElement
// makes the frame first, then the coordinator and then the text control; the coordinator reaches
// the control through a TextView and is given the frame as the whole of its GUI. A non-empty
// "items" array in the layout takes precedence, and "items_uri" is read only when that array
// yields no strings.
std::shared_ptr<PickOneConfigCoordinator> MakeItemCoordinator(const Element& element) {
  const Params& params = element.params;
  const ComponentSite& site = element.site;
  const std::vector<std::wstring> items = params.ArrayOrEmpty(L"items").GetStrings();
  const bool refer_wordings = params.GetBoolean(L"refer_wordings", true);
  if (!items.empty()) {
    return PickOneConfigCoordinator::CreateWithItems(element.name, element.model, site.parent_window,
                                                     site.local_storage, items, {}, refer_wordings);
  }
  return PickOneConfigCoordinator::CreateWithItemsUri(element.name, element.model, site.parent_window,
                                                      site.local_storage, params.GetString(L"items_uri"), {},
                                                      refer_wordings);
}

std::shared_ptr<TextComponent> MakeText(const Element& element) {
  const Params& params = element.params;
  ComponentGeometry geometry = ReadTextGeometry(params);
  // This assignment discards any style that came with the geometry, so it has to precede the
  // scroll flags that are added to it. Each direction is on unless the layout turns it off.
  geometry.style = WS_BORDER;
  if (params.GetBoolean(L"h_scroll", true)) geometry.style |= WS_HSCROLL | ES_AUTOHSCROLL;
  if (params.GetBoolean(L"v_scroll", true)) geometry.style |= WS_VSCROLL | ES_AUTOVSCROLL;

  // A text of several lines keeps these two keys from the dialog. Without the screen they are the control's.
  KeyCommands keys;
  if (element.screen) {
    keys = {.enter = MakeCommand(element.screen, &Screen::OnOk),
            .escape = MakeCommand(element.screen, &Screen::Close)};
  }
  // Only the exact value "editbox" selects the plain control; a missing or unknown style gives the
  // rich one.
  return params.GetString(L"control_style") == L"editbox"
             ? TextComponent::Create(element.name, geometry, element.site, keys)
             : RichTextComponent::Create(element.name, geometry, element.site, keys);
}

class EnumerateTextBuilder : public ElementBuilder {
  ProductPtr BuildElement(const Element& element) override {
    const auto frame = MakeElementFrame(element);
    const auto coordinator = Keep(MakeItemCoordinator(element));
    // Without a coordinator the element yields nothing: the frame is let go, and no text control
    // has been created yet.
    if (!coordinator) return nullptr;
    const auto text = MakeText(element);
    frame->AddChild(text);
    coordinator->SetView(std::make_shared<TextView>(text));
    coordinator->SetWholeGui(frame);
    return frame;
  }
};

}  // namespace

const ComponentFactory kEnumerateTextFactory = MakeBuilder<EnumerateTextBuilder>;

}  // namespace vasko
