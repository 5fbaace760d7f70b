// A layout in memory: a loader fills it, and each screen that shows it has its components built.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "container/component_factory_registry.h"
#include "container/di_component.h"
#include "container/di_set.h"

namespace vasko {

// An outside object. Every component gets it as the parameter of that name, unless the layout gave it one.
struct NamedObject {
  std::wstring name;
  std::wstring type;
  ProductPtr object;
};

// A call that does not fit the state does nothing, and no exception but std::bad_alloc gets out: a faulty
// layout shows only as a missing component or parameter.
class DIContainerImpl {
 public:
  explicit DIContainerImpl(std::shared_ptr<const ComponentFactoryRegistry> registry);
  DIContainerImpl(const DIContainerImpl&) = delete;
  DIContainerImpl& operator=(const DIContainerImpl&) = delete;
  ~DIContainerImpl();

  // A top-level module, without or with a component of its own. EndComponent ends either.
  void BeginRoot();
  void BeginComponent(const std::wstring& name, const std::wstring& type);
  void EndComponent();
  // A name that is known already adds to that component.
  void BeginChild(const std::wstring& name, const std::wstring& type);
  void EndChild();
  // `set_type` is DI::Set::Array::kType or DI::Set::Hash::kType. A set of that name is reopened.
  void BeginSet(std::wstring_view set_type, const std::wstring& name);
  void EndSet();

  // Each adds to the open set, else to the parameters of the open component.
  template <class T>
  void Add(const DI::Plain<T>& value, const std::wstring& name) {
    Attach(std::make_shared<DI::Plain<T>>(value), name);
  }
  // The component may be defined later, or never.
  void AddReference(const std::wstring& component, const std::wstring& name);
  void AddFunction(const DI::Function& function, const std::wstring& name);

  // See DIContainer.
  void RegisterObject(const NamedObject& object);
  void Resolve();
  ProductPtr Get(const std::wstring& name);
  void Release();

 private:
  enum class State { New, InComponent, InSet, Complete };

  struct OpenComponent {
    std::shared_ptr<DI::Component> node;
    std::shared_ptr<DI::Set::Array> children = std::make_shared<DI::Set::Array>();
  };

  bool IsLoading() const { return state_ == State::InComponent || state_ == State::InSet; }
  void Attach(ValuePtr value, const std::wstring& name);
  ValuePtr FindAttached(const std::wstring& name) const;
  std::shared_ptr<DI::Component> CloseComponent();
  void AppendNamed(const std::shared_ptr<DI::Component>& node);
  std::shared_ptr<DI::Component> FindOrAppendNamed(const std::wstring& name);
  void Bind(DI::Function& function);

  std::shared_ptr<const ComponentFactoryRegistry> registry_;
  State state_ = State::New;
  std::vector<OpenComponent> open_components_;
  std::vector<std::shared_ptr<DI::Set>> open_sets_;

  // In the order in which they became known, which is the order of building.
  std::vector<std::shared_ptr<DI::Component>> named_;
  std::map<std::wstring, std::shared_ptr<DI::Component>> first_by_name_;
  std::vector<std::shared_ptr<DI::Function>> functions_;
  std::map<std::wstring, std::shared_ptr<DI::Object>> objects_;
};

// What a screen sees of a loaded layout. It makes these calls in this order, and the next screen again.
class DIContainer {
 public:
  explicit DIContainer(std::shared_ptr<DIContainerImpl> impl) : impl_(std::move(impl)) {}

  // Replaces an object of the same name.
  void RegisterObject(const NamedObject& object) {
    if (impl_) impl_->RegisterObject(object);
  }
  // Builds every component.
  void Resolve() {
    in_use_ = true;
    if (impl_) impl_->Resolve();
  }
  // The product of the component of that name, else the registered object; null unless it is a T.
  template <class T = DIProduct>
  std::shared_ptr<T> Get(const std::wstring& name) {
    return impl_ ? std::dynamic_pointer_cast<T>(impl_->Get(name)) : nullptr;
  }
  // Lets go of the builders and the registered objects. The layout stays.
  void Release() {
    if (impl_) impl_->Release();
    in_use_ = false;
  }
  // From Resolve to Release the components are one screen's.
  bool IsInUse() const { return in_use_; }

 private:
  std::shared_ptr<DIContainerImpl> impl_;
  bool in_use_ = false;
};

}  // namespace vasko
