// The component that groups others.
#include "gui/components/gui_container.h"

#include <algorithm>
#include <functional>

#include "common/util/guards.h"
#include "common/util/make_shared.h"

namespace vasko {

std::shared_ptr<GuiContainer> GuiContainer::Create(const std::wstring& name,
                                                   const ComponentGeometry& geometry,
                                                   const ComponentSite& site, FrameKind frame_kind,
                                                   const std::wstring& caption,
                                                   const std::wstring& wording_key) {
  if (!site.databases) return nullptr;
  return PassingOnlyBadAlloc([&] {
    auto container = MakeShared(new GuiContainer(name, geometry, site, frame_kind));
    container->text_ = caption;
    container->wording_key_ = wording_key;
    return container;
  });
}

std::shared_ptr<GuiContainer> GuiContainer::CreateFrameless(const std::wstring& name, HWND parent_window) {
  return PassingOnlyBadAlloc(
      [&] { return MakeShared(new GuiContainer(name, {}, ComponentSite{parent_window}, FrameKind::None)); });
}

GuiContainer::GuiContainer(const std::wstring& name, const ComponentGeometry& geometry,
                           const ComponentSite& site, FrameKind frame_kind)
    : GuiComponent(name, geometry, site), frame_kind_(frame_kind) {
  label_wording_ = frame_kind == FrameKind::Static;
}

HWND GuiContainer::CreateControl() {
  if (frame_kind_ == FrameKind::None || GetControlId() == ControlIdPool::kFallbackId) return nullptr;
  return frame_kind_ == FrameKind::GroupBox
             ? CreateChildWindow(L"Button", text_.c_str(), WS_GROUP | BS_GROUPBOX)
             : CreateChildWindow(L"Static", text_.c_str(), WS_GROUP);
}

void GuiContainer::AddChild(const std::shared_ptr<GuiComponent>& child) {
  if (!child) return;
  IgnoringErrors([&] {
    children_.push_back(child);
    child->parent_container_ = SharedFromThis(this);
    if (dynamic_cast<const GuiContainer*>(child.get())) reports_visibility_ = false;
  });
}

template <class Operation, class... Arguments>
void GuiContainer::ForEachChild(Operation operation, const Arguments&... arguments) {
  IgnoringErrors([&] {
    for (const auto& child : children_) std::invoke(operation, *child, arguments...);
  });
}

void GuiContainer::InvalidateContainerAreas() {
  InvalidateParentArea(true);
  ForEachChild([](GuiComponent& child) {
    if (auto* container = dynamic_cast<GuiContainer*>(&child)) container->InvalidateContainerAreas();
  });
}

bool GuiContainer::HandleParentMessage(HWND parent, UINT message, WPARAM wparam, LPARAM lparam,
                                       LRESULT* result) {
  // A child's command may release the screen, and with it this container, in the middle of the round.
  const auto keep_alive = weak_from_this().lock();
  return IgnoringErrors([&] {
    return GuiComponent::HandleParentMessage(parent, message, wparam, lparam, result) ||
           std::ranges::any_of(children_, [&](const auto& child) {
             return child->HandleParentMessage(parent, message, wparam, lparam, result);
           });
  });
}

void GuiContainer::Paint(HDC dc) { ForEachChild(&GuiComponent::Paint, dc); }

void GuiContainer::RefreshView() { ForEachChild(&GuiComponent::RefreshView); }

void GuiContainer::ResetInput() { ForEachChild(&GuiComponent::ResetInput); }

void GuiContainer::EnterHighContrast() {
  GuiComponent::EnterHighContrast();
  ForEachChild(&GuiComponent::EnterHighContrast);
}

void GuiContainer::LeaveHighContrast() {
  GuiComponent::LeaveHighContrast();
  ForEachChild(&GuiComponent::LeaveHighContrast);
}

void GuiContainer::RefreshText() {
  GuiComponent::RefreshText();
  ForEachChild(&GuiComponent::RefreshText);
}

void GuiContainer::MoveBy(int dx, int dy) {
  GuiComponent::MoveBy(dx, dy);
  ForEachChild(&GuiComponent::MoveBy, dx, dy);
}

void GuiContainer::AddMessageHandler(MessagePredicate predicate, const std::shared_ptr<Command>& command) {
  ForEachChild(&GuiComponent::AddMessageHandler, predicate, command);
}

void GuiContainer::Show() {
  GuiComponent::Show();
  ForEachChild(&GuiComponent::Show);
  ReportVisibility(true);
}

void GuiContainer::Conceal() {
  GuiComponent::Conceal();
  ForEachChild(&GuiComponent::Conceal);
  ReportVisibility(false);
}

void GuiContainer::SetHidden() {
  GuiComponent::SetHidden();
  ForEachChild(&GuiComponent::SetHidden);
  ReportVisibility(false);
}

void GuiContainer::SetEnabled() {
  GuiComponent::SetEnabled();
  ForEachChild(&GuiComponent::SetEnabled);
  ReportVisibility(true);
}

void GuiContainer::SetDisabled(bool whole_screen) {
  GuiComponent::SetDisabled(whole_screen);
  ForEachChild(&GuiComponent::SetDisabled, whole_screen);
  ReportVisibility(true);
}

void GuiContainer::ReportVisibility(bool visible, bool force, const GuiComponent* child) {
  const auto parent = GetParentContainer();
  if (!parent || !(reports_visibility_ || force)) return;
  IgnoringErrors([&] { parent->OnChildVisibilityChanged(child ? child : this, visible && IsShown()); });
}

void GuiContainer::OnChildVisibilityChanged(const GuiComponent* child, bool visible) {
  if (frame_kind_ == FrameKind::None) return ReportVisibility(visible, true, child);

  child_visibility_[child] = visible;
  const bool any_visible =
      std::ranges::any_of(child_visibility_, [](const auto& entry) { return entry.second; });
  if (any_visible) {
    GuiComponent::Show();
  } else {
    GuiComponent::Conceal();
  }
  ReportVisibility(any_visible, true);
}

bool GuiContainer::TakeFocus() {
  return IgnoringErrors([this] { return std::ranges::any_of(children_, &GuiComponent::TakeFocus); });
}

void GuiContainer::MoveFocusNext(const std::shared_ptr<GuiComponent>& after) {
  IgnoringErrors([&] {
    auto next = std::ranges::find(children_, after);
    if (next != children_.end()) ++next;
    if (std::ranges::any_of(next, children_.end(), &GuiComponent::TakeFocus)) return;

    if (const auto parent = GetParentContainer()) {
      parent->MoveFocusNext(shared_from_this());
    } else if (!children_.empty()) {
      children_.front()->TakeFocus();
    }
  });
}

RECT GuiContainer::GetRect() const {
  RECT whole = GuiComponent::GetRect();
  IgnoringErrors([&] {
    for (const auto& child : children_) {
      const RECT so_far = whole;
      const RECT part = child->GetRect();
      UnionRect(&whole, &so_far, &part);
    }
  });
  return whole;
}

std::shared_ptr<GuiComponent> GuiContainer::FindComponent(const std::wstring& class_name,
                                                          const std::wstring& name) {
  for (const auto& child : children_) {
    if (auto found = child->FindComponent(class_name, name)) return found;
  }
  return GuiComponent::FindComponent(class_name, name);
}

std::shared_ptr<Coordinator> GuiContainer::FindCoordinator(const std::wstring& class_name,
                                                           const std::wstring& name) const {
  return IgnoringErrors([&]() -> std::shared_ptr<Coordinator> {
    for (const auto& child : children_) {
      if (auto found = child->FindCoordinator(class_name, name)) return found;
    }
    return nullptr;
  });
}

std::wstring GuiContainer::GetNameOfWindow(HWND window) const {
  return IgnoringErrors([&] {
    std::wstring name = GuiComponent::GetNameOfWindow(window);
    for (const auto& child : children_) {
      if (name.empty()) name = child->GetNameOfWindow(window);
    }
    return name;
  });
}

}  // namespace vasko
