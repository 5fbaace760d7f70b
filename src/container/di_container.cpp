// Turns a loader's calls into named components, and builds these for a screen.
#include "container/di_container.h"

#include "common/util/guards.h"

namespace vasko {
namespace {

std::shared_ptr<DI::Set> MakeSet(std::wstring_view type) {
  if (type == DI::Set::Array::kType) return std::make_shared<DI::Set::Array>();
  if (type == DI::Set::Hash::kType) return std::make_shared<DI::Set::Hash>();
  return nullptr;
}

template <class Node>
std::shared_ptr<Node> FindNode(const std::map<std::wstring, std::shared_ptr<Node>>& nodes,
                               const std::wstring& name) {
  const auto found = nodes.find(name);
  return found != nodes.end() ? found->second : nullptr;
}

}  // namespace

DIContainerImpl::DIContainerImpl(std::shared_ptr<const ComponentFactoryRegistry> registry)
    : registry_(std::move(registry)) {}

DIContainerImpl::~DIContainerImpl() {
  Release();
  // Every cycle of nodes passes through the parameters of a named component.
  for (const auto& node : named_) node->ClearParams();
}

void DIContainerImpl::BeginRoot() {
  if (!IsLoading()) state_ = State::InComponent;
}

void DIContainerImpl::BeginComponent(const std::wstring& name, const std::wstring& type) {
  if (IsLoading()) return;
  state_ = State::InComponent;
  const ComponentFactory factory = registry_->FindFactory(type);
  if (!factory) return;

  auto node = std::make_shared<DI::Component>(name);
  node->SetFactory(type, factory);
  open_components_.push_back({std::move(node)});
}

void DIContainerImpl::EndComponent() {
  if (state_ != State::InComponent) return;
  state_ = State::Complete;
  if (!open_components_.empty()) AppendNamed(CloseComponent());
}

void DIContainerImpl::BeginChild(const std::wstring& name, const std::wstring& type) {
  if (state_ != State::InComponent) return;
  auto node = FindOrAppendNamed(name);
  node->SetFactory(type, registry_->FindFactory(type));
  if (!open_components_.empty()) open_components_.back().children->Add(node, name);
  open_components_.push_back({std::move(node)});
}

void DIContainerImpl::EndChild() {
  if (state_ == State::InComponent && !open_components_.empty()) CloseComponent();
}

std::shared_ptr<DI::Component> DIContainerImpl::CloseComponent() {
  auto [node, children] = std::move(open_components_.back());
  open_components_.pop_back();
  node->SetParam(L"@children", std::move(children));
  return node;
}

void DIContainerImpl::BeginSet(std::wstring_view set_type, const std::wstring& name) {
  if (!IsLoading()) return;
  PassingOnlyBadAlloc([&] {
    auto set = std::dynamic_pointer_cast<DI::Set>(FindAttached(name));
    if (!set) {
      set = MakeSet(set_type);
      if (!set) return;
      Attach(set, name);
    }
    open_sets_.push_back(std::move(set));
    state_ = State::InSet;
  });
}

void DIContainerImpl::EndSet() {
  if (state_ != State::InSet) return;
  open_sets_.pop_back();
  if (open_sets_.empty()) state_ = State::InComponent;
}

void DIContainerImpl::AddReference(const std::wstring& component, const std::wstring& name) {
  if (IsLoading()) Attach(FindOrAppendNamed(component), name);
}

void DIContainerImpl::AddFunction(const DI::Function& function, const std::wstring& name) {
  if (!IsLoading()) return;
  functions_.push_back(std::make_shared<DI::Function>(function));
  Attach(functions_.back(), name);
}

void DIContainerImpl::Attach(ValuePtr value, const std::wstring& name) {
  if (state_ == State::InSet) {
    open_sets_.back()->Add(std::move(value), name);
  } else if (state_ == State::InComponent && !open_components_.empty()) {
    open_components_.back().node->SetParam(name, std::move(value));
  }
}

ValuePtr DIContainerImpl::FindAttached(const std::wstring& name) const {
  if (state_ == State::InSet) return open_sets_.back()->Find(name);
  return open_components_.empty() ? nullptr : open_components_.back().node->GetParam(name);
}

void DIContainerImpl::AppendNamed(const std::shared_ptr<DI::Component>& node) {
  named_.push_back(node);
  first_by_name_.try_emplace(node->GetName(), node);
}

std::shared_ptr<DI::Component> DIContainerImpl::FindOrAppendNamed(const std::wstring& name) {
  if (auto known = FindNode(first_by_name_, name)) return known;
  AppendNamed(std::make_shared<DI::Component>(name));
  return named_.back();
}

void DIContainerImpl::RegisterObject(const NamedObject& object) {
  // Only a complete layout is ever built or released, so nothing else may hold on to the screen.
  if (state_ != State::Complete) return;
  if (const auto known = FindNode(objects_, object.name)) return known->Set(object.type, object.object);

  const auto node = std::make_shared<DI::Object>(object.type, object.object);
  objects_.emplace(object.name, node);
  for (const auto& component : named_) component->SetParam(object.name, node);
}

void DIContainerImpl::Resolve() {
  if (state_ != State::Complete) return;
  PassingOnlyBadAlloc([this] {
    for (const auto& node : named_) {
      for (const auto& [name, object] : objects_) node->SetParam(name, object);
    }
    for (const auto& function : functions_) Bind(*function);
    for (const auto& node : named_) node->Instantiate();
    for (const auto& node : named_) node->NotifyResolved();
  });
}

void DIContainerImpl::Bind(DI::Function& function) {
  ValuePtr target = FindNode(objects_, function.GetName());
  if (!target) target = FindNode(first_by_name_, function.GetName());
  if (!target) return;
  function.SetTarget(target->Get());
  function.SetCallable(registry_->FindFunction(std::wstring(target->Type()), function.GetFunctionName()));
}

ProductPtr DIContainerImpl::Get(const std::wstring& name) {
  if (state_ != State::Complete) return nullptr;
  const auto node = FindNode(first_by_name_, name);
  if (ProductPtr product = node ? node->Get() : nullptr) return product;
  const auto object = FindNode(objects_, name);
  return object ? object->Get() : nullptr;
}

void DIContainerImpl::Release() {
  if (state_ != State::Complete) return;
  for (const auto& node : named_) node->ReleaseInstance();
  for (const auto& function : functions_) function->ReleaseTarget();
  // The nodes stay: the components hold them, and find the next screen's objects in them.
  for (const auto& [name, object] : objects_) object->ReleaseObject();
}

}  // namespace vasko
