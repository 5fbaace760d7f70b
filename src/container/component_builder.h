// The base of the classes that turn one element of a layout into working objects.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/util/guards.h"
#include "container/di_product.h"
#include "container/di_set.h"

namespace vasko {

using Params = DI::Set::Hash;

// An element type is a class with a Build, and a line that registers it:
//   repository.RegisterFactory(L"Gui::Line", MakeBuilder<LineBuilder>);
// A builder lives from the resolution of its container to the release.
class ComponentBuilder {
 public:
  ComponentBuilder() = default;
  ComponentBuilder(const ComponentBuilder&) = delete;
  ComponentBuilder& operator=(const ComponentBuilder&) = delete;
  virtual ~ComponentBuilder() = default;

  // Runs once. Reading another component's product builds that component first.
  virtual void Build(const std::wstring& name, const Params& params) = 0;
  // Runs when every component of the layout exists.
  virtual void OnResolved(const Params& /*params*/) {}

  // What stands for the element in its container; may be null.
  const ProductPtr& GetProduct() const { return product_; }

  // Keeps the object alive as long as the builder, and answers it.
  template <class T>
  std::shared_ptr<T> Keep(std::shared_ptr<T> object) {
    if (object) kept_.push_back(object);
    return object;
  }

 protected:
  void SetProduct(ProductPtr product) { product_ = std::move(product); }

 private:
  std::vector<std::shared_ptr<const void>> kept_;
  ProductPtr product_;
};

// Makes the builder of one element type and runs its Build.
using ComponentFactory = std::shared_ptr<ComponentBuilder> (*)(const std::wstring& name,
                                                               const Params& params);

// The ComponentFactory of a builder class. After a failure the builder stays, with as much as it had built.
template <class Builder>
std::shared_ptr<ComponentBuilder> MakeBuilder(const std::wstring& name, const Params& params) {
  const std::shared_ptr<ComponentBuilder> builder = std::make_shared<Builder>();
  PassingOnlyBadAlloc([&] { builder->Build(name, params); });
  return builder;
}

}  // namespace vasko
