// Building an element's icon and balloon icon with their coordinators.
#include "screen/builders/element_icons.h"

#include <variant>

#include "common/util/make_shared.h"
#include "gui/command.h"
#include "gui/components/toggle_icon_component.h"
#include "gui/coordinators/balloon_coordinator.h"
#include "gui/coordinators/image_coordinator.h"

namespace vasko {
namespace {

constexpr wchar_t kBalloonScreen[] = L"dialog_balloon";

// Calls a member function of a screen with the first argument, which must be a text.
class ScreenCallWithTextArgs : public CommandArgs {
 public:
  using Member = void (Screen::*)(const std::wstring&);

  explicit ScreenCallWithTextArgs(Member member) : member_(member) {}

  bool Invoke(const std::shared_ptr<void>& target) override {
    const auto* text = GetArguments().empty() ? nullptr : std::get_if<std::wstring>(&GetArguments().front());
    if (!member_ || !target || !text) return false;
    (static_cast<Screen*>(target.get())->*member_)(*text);
    return true;
  }

 private:
  Member member_;
};

std::shared_ptr<ScreenCommand> MakeScreenTextCommand(const std::shared_ptr<Screen>& screen,
                                                     ScreenCallWithTextArgs::Member member,
                                                     const std::wstring& text) {
  const auto call = std::make_shared<ScreenCallWithTextArgs>(member);
  call->AddString(text);
  return std::make_shared<ScreenCommand>(screen, call);
}

}  // namespace

std::shared_ptr<GuiComponent> MakeElementIcon(ComponentBuilder& builder, const Element& element,
                                              const std::shared_ptr<PickOneView>& view) {
  return PassingOnlyBadAlloc([&]() -> std::shared_ptr<GuiComponent> {
    const Params& keys = element.params.HashOrEmpty(L"icon");
    const ComponentGeometry geometry = ReadGeometry(keys);
    if (!HasArea(geometry)) return nullptr;

    const auto coordinator =
        builder.Keep(ImageCoordinator::Create(element.name, element.model, element.site.parent_window));
    if (!coordinator) return nullptr;
    const bool transparent = keys.GetBoolean(L"transparent", true);
    const std::shared_ptr<ImageBoxComponent> icon =
        view ? ToggleIconComponent::Create(element.name, geometry, element.site, coordinator, view,
                                           transparent)
             : ImageBoxComponent::CreateDynamic(element.name, geometry, element.site, coordinator,
                                                transparent);
    coordinator->SetView(icon);
    return icon;
  });
}

std::shared_ptr<BalloonIconComponent> AttachElementBalloon(ComponentBuilder& builder, const Element& element,
                                                           const ComponentGeometry& geometry,
                                                           int vertical_offset, bool shown_by_coordinator) {
  return PassingOnlyBadAlloc([&]() -> std::shared_ptr<BalloonIconComponent> {
    // The balloon opens its screen from this one.
    if (!element.params.GetBoolean(L"balloon", true) || !element.screen) return nullptr;

    const ComponentSite& site = element.site;
    const auto coordinator = builder.Keep(
        BalloonCoordinator::Create(element.name, element.model, site,
                                   MakeScreenTextCommand(element.screen, &Screen::OpenScreen, kBalloonScreen),
                                   shown_by_coordinator, element.screen->GetName()));
    if (!coordinator) return nullptr;

    const Params& keys = element.params.HashOrEmpty(L"balloon");
    const ComponentGeometry place = {.x = keys.GetInteger(L"x", geometry.x - kBalloonSize - 1),
                                     .y = keys.GetInteger(L"y", geometry.y) + vertical_offset,
                                     .width = kBalloonSize,
                                     .height = kBalloonSize};
    const auto icon =
        BalloonIconComponent::Create(element.name, place, site, coordinator, shown_by_coordinator);
    coordinator->SetIcon(icon);
    return icon;
  });
}

}  // namespace vasko
