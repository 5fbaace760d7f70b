// What the type names and function names of layouts stand for.
#pragma once

#include <map>
#include <string>

#include "container/component_builder.h"
#include "container/di_value.h"

namespace vasko {

// The first registration of a name stays.
class ComponentFactoryRegistry {
 public:
  void Register(const std::wstring& type, ComponentFactory factory);
  // Null for an unknown type.
  ComponentFactory FindFactory(const std::wstring& type) const;

  void RegisterFunction(const std::wstring& type_pattern, const std::wstring& function,
                        DI::Function::Callable callable);
  // The function for exactly the target's type, else for the first pattern that matches it, else nothing.
  DI::Function::Callable FindFunction(const std::wstring& target_type, const std::wstring& function) const;

 private:
  std::map<std::wstring, ComponentFactory> factories_;
  // By function name, then by type pattern.
  std::map<std::wstring, std::map<std::wstring, DI::Function::Callable>> functions_;
};

}  // namespace vasko
