// A component with a second one that moves, hides and changes its state along with it.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "gui/components/gui_component.h"

namespace vasko {

// The screen sees only the first. The subclass makes `partner_`, shows it and passes it the parent's
// messages, because there the order matters.
template <class Base, class Partner>
class ComponentPair : public Base {
 public:
  void MoveBy(int dx, int dy) override {
    Base::MoveBy(dx, dy);
    partner_->MoveBy(dx, dy);
  }
  void Conceal() override {
    Base::Conceal();
    partner_->Conceal();
  }
  void SetHidden() override {
    Base::SetHidden();
    partner_->SetHidden();
  }
  void SetEnabled() override {
    Base::SetEnabled();
    partner_->SetEnabled();
  }
  void SetDisabled(bool whole_screen) override {
    Base::SetDisabled(whole_screen);
    partner_->SetDisabled(whole_screen);
  }
  void AddMessageHandler(MessagePredicate predicate, const std::shared_ptr<Command>& command) override {
    Base::AddMessageHandler(predicate, command);
    partner_->AddMessageHandler(predicate, command);
  }
  RECT GetRect() const override {
    const RECT a = Base::GetRect();
    const RECT b = partner_->GetRect();
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
  }
  std::wstring GetNameOfWindow(HWND window) const override {
    const std::wstring name = Base::GetNameOfWindow(window);
    return name.empty() ? partner_->GetNameOfWindow(window) : name;
  }

 protected:
  using Base::Base;

  // Never null once the creator has answered.
  std::shared_ptr<Partner> partner_;
};

}  // namespace vasko
