// Arrays and hashes of layout values, and the readers by which builders get at their parameters.
#pragma once

#include "common/util/win32.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "container/di_value.h"

namespace vasko::DI {

class Set : public DIValue {
 public:
  class Array;
  class Hash;

  // A null value is ignored, and a name keeps its first value.
  virtual void Add(ValuePtr value, const std::wstring& name) = 0;
  // Null when there is no such member.
  virtual ValuePtr Find(std::wstring_view name) const = 0;
};

class Set::Array final : public Set {
 public:
  static constexpr std::wstring_view kType = L"DI::Set::Array";

  std::wstring_view Type() const override { return kType; }
  // Values without a name are always appended.
  void Add(ValuePtr value, const std::wstring& name) override;
  // By position, in decimal. Throws std::invalid_argument when the text is neither empty nor a number.
  ValuePtr Find(std::wstring_view index) const override;

  const std::vector<ValuePtr>& Elements() const { return elements_; }
  // The elements that are texts.
  std::vector<std::wstring> GetStrings() const;

  // The products of the elements whose type matches, as far as they are Ts:
  //   params.ArrayOrEmpty(L"@children").GetContents<GuiComponent>(L"Gui::.*")
  template <class T>
  std::vector<std::shared_ptr<T>> GetContents(std::wstring_view type_pattern = {}) const {
    std::vector<std::shared_ptr<T>> contents;
    for (const ValuePtr& element : elements_) {
      if (auto content = element->GetContent<T>(type_pattern)) contents.push_back(std::move(content));
    }
    return contents;
  }

 private:
  std::vector<ValuePtr> elements_;
  std::set<std::wstring> names_;
};

// Every reader takes a value of another type for an absent one.
class Set::Hash final : public Set {
 public:
  static constexpr std::wstring_view kType = L"DI::Set::Hash";

  std::wstring_view Type() const override { return kType; }
  // Values without a name are ignored.
  void Add(ValuePtr value, const std::wstring& name) override;
  ValuePtr Find(std::wstring_view name) const override;
  // In ascending order.
  std::vector<std::wstring> Keys() const;

  int GetInteger(std::wstring_view key, int fallback = 0) const;
  bool GetBoolean(std::wstring_view key, bool fallback = false) const;
  std::wstring GetString(std::wstring_view key, std::wstring_view fallback = {}) const;

  // For reading on without a test: params.HashOrEmpty(L"label").GetInteger(L"x", -1).
  const Hash& HashOrEmpty(std::wstring_view key) const;
  const Array& ArrayOrEmpty(std::wstring_view key) const;

  // The value itself when it is a T: GetValue<Hash>(L"bgcolor").
  // Layouts outlive their screens, so never add an object of one screen to a set.
  template <class T>
  std::shared_ptr<T> GetValue(std::wstring_view key) const {
    return std::dynamic_pointer_cast<T>(Find(key));
  }

  // A registered object when it is a T: GetObject<ScreenContext>(L"context").
  template <class T>
  std::shared_ptr<T> GetObject(std::wstring_view key, std::wstring_view type_pattern = {}) const {
    const auto object = GetValue<Object>(key);
    return object ? object->GetContent<T>(type_pattern) : nullptr;
  }

  // A referenced component's product, built now if need be: GetContent<GuiComponent>(L"display", L"Gui::.*").
  template <class T>
  std::shared_ptr<T> GetContent(std::wstring_view key, std::wstring_view type_pattern = {}) const {
    const ValuePtr value = Find(key);
    return value ? value->GetContent<T>(type_pattern) : nullptr;
  }

 private:
  template <class T>
  const T* Member(std::wstring_view key) const;

  std::map<std::wstring, ValuePtr, std::less<>> members_;
};

}  // namespace vasko::DI
