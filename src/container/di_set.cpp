// Filling and reading arrays and hashes.
#include "container/di_set.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vasko::DI {
namespace {

const Set::Array kEmptyArray{};
const Set::Hash kEmptyHash{};

}  // namespace

void Set::Array::Add(ValuePtr value, const std::wstring& name) {
  if (value && (name.empty() || names_.insert(name).second)) elements_.push_back(std::move(value));
}

ValuePtr Set::Array::Find(std::wstring_view index) const {
  if (index.empty() || elements_.empty()) return nullptr;
  const bool negative = index.starts_with(L'-');
  if (negative) index.remove_prefix(1);

  std::size_t position = 0;
  for (const wchar_t digit : index) {
    if (digit < L'0' || digit > L'9') throw std::invalid_argument("An array index must be a number.");
    position = std::min(position * 10 + static_cast<std::size_t>(digit - L'0'), elements_.size());
  }
  return !negative && position < elements_.size() ? elements_[position] : nullptr;
}

std::vector<std::wstring> Set::Array::GetStrings() const {
  std::vector<std::wstring> strings;
  for (const ValuePtr& element : elements_) {
    if (const auto* text = element->As<String>()) strings.push_back(text->Value());
  }
  return strings;
}

void Set::Hash::Add(ValuePtr value, const std::wstring& name) {
  if (value && !name.empty()) members_.try_emplace(name, std::move(value));
}

ValuePtr Set::Hash::Find(std::wstring_view name) const {
  const auto found = members_.find(name);
  return found != members_.end() ? found->second : nullptr;
}

std::vector<std::wstring> Set::Hash::Keys() const {
  std::vector<std::wstring> keys;
  for (const auto& [key, value] : members_) keys.push_back(key);
  return keys;
}

template <class T>
const T* Set::Hash::Member(std::wstring_view key) const {
  const auto found = members_.find(key);
  return found != members_.end() ? found->second->As<T>() : nullptr;
}

int Set::Hash::GetInteger(std::wstring_view key, int fallback) const {
  const auto* member = Member<Integer>(key);
  return member ? member->Value() : fallback;
}

bool Set::Hash::GetBoolean(std::wstring_view key, bool fallback) const {
  const auto* member = Member<Boolean>(key);
  return member ? member->Value() : fallback;
}

std::wstring Set::Hash::GetString(std::wstring_view key, std::wstring_view fallback) const {
  const auto* member = Member<String>(key);
  return member ? member->Value() : std::wstring(fallback);
}

const Set::Hash& Set::Hash::HashOrEmpty(std::wstring_view key) const {
  const auto* member = Member<Hash>(key);
  return member ? *member : kEmptyHash;
}

const Set::Array& Set::Hash::ArrayOrEmpty(std::wstring_view key) const {
  const auto* member = Member<Array>(key);
  return member ? *member : kEmptyArray;
}

}  // namespace vasko::DI
