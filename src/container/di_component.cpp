// Building a component on first use.
#include "container/di_component.h"

#include "common/util/guards.h"

namespace vasko::DI {

Component::Component(const Component& other)
    : name_(other.name_), type_(other.type_), params_(other.params_), factory_(other.factory_) {}

ProductPtr Component::Get() {
  Instantiate();
  return builder_ ? builder_->GetProduct() : nullptr;
}

void Component::SetFactory(const std::wstring& type, ComponentFactory factory) {
  if (factory_ || !factory) return;
  type_ = type;
  factory_ = factory;
}

void Component::Instantiate() {
  // References and children can lead back to the component that is being built.
  if (!factory_ || builder_ || building_) return;
  building_ = true;
  const ScopeExit done([this] { building_ = false; });
  builder_ = PassingOnlyBadAlloc([this] { return factory_(name_, *params_); });
}

void Component::NotifyResolved() {
  if (const auto builder = builder_) PassingOnlyBadAlloc([&] { builder->OnResolved(*params_); });
}

}  // namespace vasko::DI
