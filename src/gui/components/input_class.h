// The characters that an edit box accepts.
#pragma once

#include <string>
#include <string_view>

namespace vasko {

enum class InputClass { None, Alphabet, Numeric, Alphanumeric, PrintableAscii, ValidPjl };

class CharacterFilter {
 public:
  // A class name, then optionally the exceptions to it: "alphanumeric;0x2D,^0x30" also allows '-' and
  // excludes '0'. An unknown name allows everything. The class is replaced; exceptions add to the earlier
  // ones.
  void Configure(std::wstring_view spec);

  bool Accepts(wchar_t character) const;

 private:
  InputClass class_ = InputClass::None;
  std::wstring allowed_;
  std::wstring excluded_;
};

}  // namespace vasko
