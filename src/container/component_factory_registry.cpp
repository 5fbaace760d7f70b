// Looking up factories and functions.
#include "container/component_factory_registry.h"

#include <utility>

#include "common/util/pattern.h"

namespace vasko {

void ComponentFactoryRegistry::Register(const std::wstring& type, ComponentFactory factory) {
  factories_.try_emplace(type, factory);
}

ComponentFactory ComponentFactoryRegistry::FindFactory(const std::wstring& type) const {
  const auto found = factories_.find(type);
  return found != factories_.end() ? found->second : nullptr;
}

void ComponentFactoryRegistry::RegisterFunction(const std::wstring& type_pattern,
                                                const std::wstring& function,
                                                DI::Function::Callable callable) {
  functions_[function].try_emplace(type_pattern, std::move(callable));
}

DI::Function::Callable ComponentFactoryRegistry::FindFunction(const std::wstring& target_type,
                                                              const std::wstring& function) const {
  const auto found = functions_.find(function);
  if (found == functions_.end()) return nullptr;

  const auto& by_type = found->second;
  if (const auto exact = by_type.find(target_type); exact != by_type.end()) return exact->second;
  for (const auto& [pattern, callable] : by_type) {
    if (MatchesPattern(target_type, pattern)) return callable;
  }
  return nullptr;
}

}  // namespace vasko
