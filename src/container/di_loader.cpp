// The meaning of a layout's texts.
#include "container/di_loader.h"

#include <string_view>

#include "common/util/text.h"

namespace vasko {

void AddLayoutText(DIContainerImpl& container, const std::wstring& text, const std::wstring& name) {
  constexpr std::wstring_view kReference = L"module::";
  constexpr std::wstring_view kCall = L"call::";

  if (text.starts_with(kReference)) {
    container.AddReference(text.substr(kReference.size()), name);
  } else if (text.starts_with(kCall)) {
    const auto parts = SplitString(text.substr(kCall.size()), L".", true);
    if (parts.size() == 2) container.AddFunction(DI::Function(parts[0], parts[1]), name);
  } else {
    container.Add(DI::String(text), name);
  }
}

}  // namespace vasko
