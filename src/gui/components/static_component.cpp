// The component for what only shows.
#include "gui/components/static_component.h"

#include "common/util/guards.h"
#include "common/util/make_shared.h"

namespace vasko {

std::shared_ptr<StaticComponent> StaticComponent::Create(const std::wstring& name,
                                                         const ComponentGeometry& geometry,
                                                         const ComponentSite& site, StaticKind kind,
                                                         const std::wstring& text, bool label_wording) {
  return PassingOnlyBadAlloc([&] {
    auto component = MakeShared(new StaticComponent(name, geometry, site, kind));
    component->text_ = text;
    component->label_wording_ = label_wording;
    return component;
  });
}

StaticComponent::StaticComponent(const std::wstring& name, const ComponentGeometry& geometry,
                                 const ComponentSite& site, StaticKind kind)
    : GuiComponent(name, geometry, site), kind_(kind) {}

void StaticComponent::RefreshText() {
  GuiComponent::RefreshText();
  if (kind_ != StaticKind::Text) GuiComponent::SetText({});
}

void StaticComponent::SetText(const std::wstring& text) {
  GuiComponent::SetText(text);
  InvalidateParentArea(true);
}

HWND StaticComponent::CreateControl() {
  switch (kind_) {
    case StaticKind::Text:
      return CreateChildWindow(L"Static", (text_.empty() ? GetName() : text_).c_str(), WS_GROUP);
    case StaticKind::Line:
      return CreateChildWindow(L"Static", L"", WS_GROUP | SS_SUNKEN, WS_EX_STATICEDGE);
    case StaticKind::Frame:
      return CreateChildWindow(L"Static", L"", WS_GROUP | SS_BLACKFRAME);
  }
  return nullptr;
}

}  // namespace vasko
