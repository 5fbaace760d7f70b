// The node of one element of a layout: its type, its parameters and, once built, its builder.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "container/component_builder.h"

namespace vasko::DI {

class Component final : public DIValue {
 public:
  explicit Component(std::wstring name) : name_(std::move(name)) {}
  // The copy shares the parameters and has no builder.
  Component(const Component& other);
  Component& operator=(const Component&) = delete;

  // "#Undefined#" until a factory is set.
  std::wstring_view Type() const override { return type_; }
  // The builder's product, built now if need be. Null while the component is being built.
  ProductPtr Get() override;

  const std::wstring& GetName() const { return name_; }

  // The first factory stays, and so does the first value of each parameter.
  void SetFactory(const std::wstring& type, ComponentFactory factory);
  void SetParam(const std::wstring& name, ValuePtr value) { params_->Add(std::move(value), name); }
  ValuePtr GetParam(std::wstring_view name) const { return params_->Find(name); }

  void Instantiate();
  void NotifyResolved();
  void ReleaseInstance() { builder_.reset(); }
  // Lets go of the other nodes, which may hold this one in turn.
  void ClearParams() { *params_ = {}; }

 private:
  std::wstring name_;
  std::wstring type_ = L"#Undefined#";
  std::shared_ptr<Params> params_ = std::make_shared<Params>();
  ComponentFactory factory_ = nullptr;
  std::shared_ptr<ComponentBuilder> builder_;
  bool building_ = false;
};

}  // namespace vasko::DI
