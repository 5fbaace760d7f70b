// Taking ownership of what a factory made, where "nothing" is a failure.
#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace vasko {

// Answers `pointer` (raw or smart), or throws `message` when it is null.
template <class Pointer>
Pointer OrThrow(Pointer pointer, const char* message) {
  if (!pointer) throw std::runtime_error(message);
  return pointer;
}

// For factories: MakeUnique(new (std::nothrow) Thing(...), "Bad Allocation : Thing.").
template <class T>
std::unique_ptr<T> MakeUnique(T* object, const char* message) {
  return std::unique_ptr<T>(OrThrow(object, message));
}

// Puts a freshly made object under shared ownership. The object is deleted when that fails.
template <class T>
std::shared_ptr<T> MakeShared(std::unique_ptr<T> object) {
  return OrThrow(std::move(object), "Bad Allocation");
}

template <class T>
std::shared_ptr<T> MakeShared(T* object) {
  return MakeShared(std::unique_ptr<T>(object));
}

// A shared pointer to an object that derives from std::enable_shared_from_this; empty for null.
// Throws std::bad_weak_ptr when no shared pointer owns the object.
template <class T>
std::shared_ptr<T> SharedFromThis(T* object) {
  return object ? std::static_pointer_cast<T>(object->shared_from_this()) : nullptr;
}

}  // namespace vasko
