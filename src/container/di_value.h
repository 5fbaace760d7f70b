// The values that a layout gives its components as parameters.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "container/di_product.h"

namespace vasko {

class DIValue {
 public:
  virtual ~DIValue() = default;

  // "DI::Integer", "DI::Set::Hash" ...; for a component its element type, for an object the registered type.
  virtual std::wstring_view Type() const = 0;
  // What a component, function or object stands for. Plain values and sets stand for nothing.
  virtual ProductPtr Get() { return nullptr; }

  // This value as a DI::Integer, DI::Set::Array ...; null when it is something else.
  template <class T>
  const T* As() const {
    return dynamic_cast<const T*>(this);
  }

  // What Get answers, when Type matches the pattern and the answer is a T.
  template <class T>
  std::shared_ptr<T> GetContent(std::wstring_view type_pattern = {}) {
    return IsOfType(type_pattern) ? std::dynamic_pointer_cast<T>(Get()) : nullptr;
  }

  // Whether the regular expression matches the whole of Type. An empty one matches every type.
  bool IsOfType(std::wstring_view pattern) const;
};

using ValuePtr = std::shared_ptr<DIValue>;

namespace DI {

template <class T>
class Plain final : public DIValue {
 public:
  explicit Plain(T value) : value_(std::move(value)) {}

  std::wstring_view Type() const override {
    if constexpr (std::is_same_v<T, int>) return L"DI::Integer";
    if constexpr (std::is_same_v<T, bool>) return L"DI::Boolean";
    return L"DI::String";
  }
  const T& Value() const { return value_; }
  void Set(T value) { value_ = std::move(value); }

 private:
  T value_;
};

using Integer = Plain<int>;
using Boolean = Plain<bool>;
using String = Plain<std::wstring>;

// An object handed in from outside. All components share the one node, so they all see its replacement.
class Object final : public DIValue {
 public:
  Object(std::wstring type, ProductPtr object) : type_(std::move(type)), object_(std::move(object)) {}

  std::wstring_view Type() const override { return type_; }
  ProductPtr Get() override { return object_; }

  void Set(std::wstring type, ProductPtr object) {
    type_ = std::move(type);
    object_ = std::move(object);
  }
  void ReleaseObject() { object_.reset(); }

 private:
  std::wstring type_;
  ProductPtr object_;
};

// A "call::module.function" of a layout. It stands for nothing until target and callable are both bound.
class Function final : public DIValue {
 public:
  using Callable = std::function<ProductPtr(const ProductPtr& target)>;

  Function(std::wstring module, std::wstring function)
      : module_(std::move(module)), function_(std::move(function)) {}

  std::wstring_view Type() const override { return L"DI::Function"; }
  ProductPtr Get() override { return target_ && callable_ ? callable_(target_) : nullptr; }

  // The name of the object or component to call.
  const std::wstring& GetName() const { return module_; }
  const std::wstring& GetFunctionName() const { return function_; }

  void SetTarget(ProductPtr target) { target_ = std::move(target); }
  void SetCallable(Callable callable) { callable_ = std::move(callable); }
  void ReleaseTarget() { target_.reset(); }

 private:
  std::wstring module_;
  std::wstring function_;
  ProductPtr target_;
  Callable callable_;
};

}  // namespace DI
}  // namespace vasko
