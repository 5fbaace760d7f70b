// Layout values as short texts that a test can compare.
#pragma once

#include <string>

#include "container/di_component.h"
#include "container/di_set.h"

namespace vasko {

inline std::wstring Describe(const DIValue& value) {
  if (const auto* number = value.As<DI::Integer>()) return std::to_wstring(number->Value());
  if (const auto* flag = value.As<DI::Boolean>()) return flag->Value() ? L"true" : L"false";
  if (const auto* text = value.As<DI::String>()) return L"'" + text->Value() + L"'";
  if (const auto* node = value.As<DI::Component>()) return L"&" + node->GetName();
  if (const auto* call = value.As<DI::Function>()) return call->GetName() + L"->" + call->GetFunctionName();

  std::wstring members;
  if (const auto* array = value.As<DI::Set::Array>()) {
    for (const ValuePtr& element : array->Elements()) members += Describe(*element) + L";";
    return L"[" + members + L"]";
  }
  const auto* hash = value.As<DI::Set::Hash>();
  for (const std::wstring& key : hash->Keys()) members += key + L"=" + Describe(*hash->Find(key)) + L";";
  return L"{" + members + L"}";
}

}  // namespace vasko
