// The tables of texts that the capability database packs as "a:b;c:d".
#include "common/util/escaped_fields.h"

#include "common/util/guards.h"
#include "common/util/text.h"

namespace vasko {

std::wstring UnescapeField(std::wstring_view field) noexcept {
  constexpr std::wstring_view kLetters = L"\\cr";
  constexpr std::wstring_view kMeanings = L"\\:;";
  return IgnoringErrors([&] {
    std::wstring text;
    for (std::size_t i = 0; i < field.size(); ++i) {
      if (field[i] != L'\\') {
        text += field[i];
      } else if (++i < field.size()) {
        if (const std::size_t at = kLetters.find(field[i]); at != kLetters.npos) text += kMeanings[at];
      }
    }
    return text;
  });
}

std::vector<std::wstring> SplitEscapedFields(std::wstring_view item) noexcept {
  auto fields = SplitString(item.substr(0, item.rfind(L';')), L":", false);
  for (std::wstring& field : fields) field = UnescapeField(field);
  return fields;
}

std::vector<std::vector<std::wstring>> ParseEscapedFieldList(std::wstring_view text) noexcept {
  return IgnoringErrors([&] {
    std::vector<std::vector<std::wstring>> items;
    for (const std::wstring& item : SplitString(text, L";", true)) items.push_back(SplitEscapedFields(item));
    return items;
  });
}

}  // namespace vasko
