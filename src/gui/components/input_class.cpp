// Reading an input class, and holding characters against it.
#include "gui/components/input_class.h"

#include <charconv>
#include <cstdint>
#include <cwctype>
#include <optional>

#include "common/util/text.h"

namespace vasko {
namespace {

InputClass ClassNamed(std::wstring_view name) {
  static constexpr struct {
    std::wstring_view name;
    InputClass input_class;
  } kClasses[] = {{L"alphabet", InputClass::Alphabet},
                  {L"numeric", InputClass::Numeric},
                  {L"alphanumeric", InputClass::Alphanumeric},
                  {L"printableascii", InputClass::PrintableAscii},
                  {L"validpjl", InputClass::ValidPjl}};

  for (const auto& known : kClasses) {
    if (known.name == name) return known.input_class;
  }
  return InputClass::None;
}

// The character of a code such as "0x2D". Digits that cannot be read give NUL.
std::optional<wchar_t> ReadCharacterCode(std::wstring_view code) {
  if (!code.starts_with(L"0x") && !code.starts_with(L"0X")) return std::nullopt;
  code.remove_prefix(2);
  code = code.substr(0, code.find_first_not_of(L"0123456789abcdefABCDEF"));
  const std::string digits(code.begin(), code.end());
  std::uint32_t number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
  return static_cast<wchar_t>(number);
}

bool IsOfClass(wchar_t character, InputClass input_class) {
  const auto within = [&](wchar_t first, wchar_t last) { return first <= character && character <= last; };
  const bool letter = within(L'a', L'z') || within(L'A', L'Z');
  const bool digit = within(L'0', L'9');
  switch (input_class) {
    case InputClass::None:
      break;
    case InputClass::Alphabet:
      return letter;
    case InputClass::Numeric:
      return digit;
    case InputClass::Alphanumeric:
      return letter || digit;
    case InputClass::PrintableAscii:
      return within(L' ', L'~');
    case InputClass::ValidPjl:
      return character == L'\t' || (character != L'"' && !std::iswcntrl(character));
  }
  return true;
}

}  // namespace

void CharacterFilter::Configure(std::wstring_view spec) {
  const std::vector<std::wstring> items = SplitString(spec, L";", true);
  class_ = items.empty() ? InputClass::None : ClassNamed(items[0]);
  if (items.size() < 2) return;

  for (const std::wstring_view piece : SplitString(items[1], L",", true)) {
    const bool exclude = piece.starts_with(L'^');
    if (const auto character = ReadCharacterCode(piece.substr(exclude ? 1 : 0))) {
      (exclude ? excluded_ : allowed_) += *character;
    }
  }
}

bool CharacterFilter::Accepts(wchar_t character) const {
  if (excluded_.find(character) != excluded_.npos) return false;
  return IsOfClass(character, class_) || allowed_.find(character) != allowed_.npos;
}

}  // namespace vasko
