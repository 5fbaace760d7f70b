// Text between UTF-16, UTF-8 and the Windows code pages.
#include "common/util/text_encoding.h"

#include "common/util/win32.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "common/util/guards.h"

namespace vasko {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstPaired = 0x10000;

// The forms of UTF-8, by their number of continuation bytes.
constexpr struct {
  std::uint8_t mask;
  std::uint8_t lead;
  char32_t first;
} kUtf8Forms[] = {{0x80, 0x00, 0}, {0xE0, 0xC0, 0x80}, {0xF0, 0xE0, 0x800}, {0xF8, 0xF0, kFirstPaired}};

bool IsSurrogate(char32_t c) { return c >= HIGH_SURROGATE_START && c <= LOW_SURROGATE_END; }

// Whether a surrogate pair starts at `index`.
bool IsPairAt(std::wstring_view text, std::size_t index) {
  return index + 1 < text.size() && IS_SURROGATE_PAIR(text[index], text[index + 1]);
}

// Takes one well-formed sequence from the front of a text that is not empty.
std::optional<char32_t> TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  for (std::size_t more = 0; more < std::min(std::size(kUtf8Forms), text.size()); ++more) {
    const auto& form = kUtf8Forms[more];
    if ((lead & form.mask) != form.lead) continue;
    char32_t c = lead & ~form.mask;
    for (const char next : text.substr(1, more)) {
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = c << 6 | (next & 0x3F);
    }
    if (c < form.first || c > kLastCodePoint || IsSurrogate(c)) return std::nullopt;
    text.remove_prefix(more + 1);
    return c;
  }
  return std::nullopt;
}

void AppendUtf16(char32_t c, std::wstring& out) {
  if (c < kFirstPaired) {
    out += static_cast<wchar_t>(c);
  } else {
    out += static_cast<wchar_t>(HIGH_SURROGATE_START | (c - kFirstPaired) >> 10);
    out += static_cast<wchar_t>(LOW_SURROGATE_START | (c & 0x3FF));
  }
}

void AppendUtf8(char32_t c, std::string& out) {
  std::size_t more = 0;
  while (more + 1 < std::size(kUtf8Forms) && c >= kUtf8Forms[more + 1].first) ++more;
  out += static_cast<char>(kUtf8Forms[more].lead | c >> 6 * more);
  while (more-- > 0) out += static_cast<char>(0x80 | (c >> 6 * more & 0x3F));
}

// Runs one of the system's converters twice, for the size and for the text.
template <class Result, class Char, class Converter>
Result ConvertUpToNul(std::basic_string_view<Char> text, Converter convert) noexcept {
  return IgnoringErrors([&] {
    if (text.empty()) return Result();
    const std::basic_string<Char> terminated(text);
    const int size = convert(terminated.c_str(), nullptr, 0);
    if (size <= 0) return Result();
    Result result(size, 0);
    if (convert(terminated.c_str(), result.data(), size) != size) return Result();
    result.pop_back();
    return result;
  });
}

// How many units go together when `head` is shortened: CR LF and a surrogate pair are never cut in half.
std::size_t LastCharacterLength(std::wstring_view head) {
  return head.size() >= 2 && (head.ends_with(L"\r\n") || IsPairAt(head, head.size() - 2)) ? 2 : 1;
}

// Where the tail that the two texts share begins in `text`, on a character boundary.
std::size_t FindEditPoint(std::wstring_view text, std::wstring_view previous) {
  const auto differing = std::mismatch(text.rbegin(), text.rend(), previous.rbegin(), previous.rend()).first;
  const std::size_t point = text.rend() - differing;
  return point > 0 && IsPairAt(text, point - 1) ? point + 1 : point;
}

}  // namespace

std::wstring Utf8ToWidePassingBadAlloc(std::string_view text) {
  std::wstring wide;
  wide.reserve(text.size());
  while (!text.empty()) {
    const auto c = TakeCodePoint(text);
    if (!c) return {};
    AppendUtf16(*c, wide);
  }
  return wide;
}

std::wstring Utf8ToWide(std::string_view text) noexcept {
  return IgnoringErrors([&] { return Utf8ToWidePassingBadAlloc(text); });
}

std::string WideToUtf8(std::wstring_view text) noexcept {
  return IgnoringErrors([&] {
    std::string utf8;
    utf8.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      char32_t c = text[i];
      if (IsPairAt(text, i)) c = kFirstPaired + ((c & 0x3FF) << 10) + (text[++i] & 0x3FF);
      if (IsSurrogate(c)) return std::string();
      AppendUtf8(c, utf8);
    }
    return utf8;
  });
}

int DecodeUtf8(int source_length, std::uint32_t /*flags*/, const char* source, wchar_t* destination,
               int destination_length) noexcept {
  if (!source || source_length < -1 || (!destination && destination_length != 0)) return 0;
  const std::size_t length = source_length == -1 ? std::strlen(source) + 1 : source_length;
  const std::wstring wide = Utf8ToWide({source, length});
  const int count = static_cast<int>(wide.size());
  if (destination_length == 0) return count;
  if (destination_length < count) return 0;
  std::ranges::copy(wide, destination);
  return count;
}

void EncodeUtf8(std::wstring_view text, std::string& output) noexcept {
  if (std::string utf8 = WideToUtf8(text); !utf8.empty()) output = std::move(utf8);
}

std::wstring MultiByteToWide(std::string_view text, std::uint32_t code_page) noexcept {
  return ConvertUpToNul<std::wstring>(text, [&](const char* source, wchar_t* out, int size) {
    return MultiByteToWideChar(code_page, 0, source, -1, out, size);
  });
}

std::string WideToMultiByte(std::wstring_view text, std::uint32_t code_page) noexcept {
  return ConvertUpToNul<std::string>(text, [&](const wchar_t* source, char* out, int size) {
    return WideCharToMultiByte(code_page, 0, source, -1, out, size, nullptr, nullptr);
  });
}

std::uint32_t GetUiCodePage() noexcept {
  static constexpr struct {
    std::uint16_t code_page;
    LANGID languages[16];
  } kCodePages[] = {
      {932, {1041}},               // Japanese
      {1250, {1045, 1038, 1029}},  // Polish, Hungarian, Czech
      {1253, {1032}},              // Greek
      {1251, {1049, 2073}},        // Russian
      {1254, {1055}},              // Turkish
      {936, {2052, 4100}},         // Simplified Chinese
      {950, {3076, 1028, 5124}},   // Traditional Chinese
      {862, {1037}},               // Hebrew, in its DOS page
      {874, {1054}},               // Thai
      {949, {1042}},               // Korean
      {1258, {1066}},              // Vietnamese
      {1256, {1065}},              // Farsi, then Arabic
      {1256,
       {1025, 2049, 3073, 4097, 5121, 6145, 7169, 8193, 9217, 10241, 11265, 12289, 13313, 14337, 15361,
        16385}},
  };
  const LANGID language = GetUserDefaultUILanguage();
  for (const auto& row : kCodePages) {
    if (language != 0 && std::ranges::count(row.languages, language) != 0) return row.code_page;
  }
  return 1252;
}

unsigned TrimToAnsiByteLength(std::wstring& text, std::wstring_view previous, unsigned limit) noexcept {
  const std::uint32_t code_page = GetUiCodePage();
  std::size_t bytes = WideToMultiByte(text, code_page).size();
  const std::size_t edit_point = FindEditPoint(text, previous);
  std::wstring_view head(text.data(), edit_point);
  // These code pages have no shift states, so only what goes is measured: a long paste stays linear.
  while (bytes > limit && !head.empty() && head != L"\n") {
    const std::wstring_view last = head.substr(head.size() - LastCharacterLength(head));
    bytes -= std::min(bytes, WideToMultiByte(last, code_page).size());
    head.remove_suffix(last.size());
  }
  const unsigned removed = edit_point - head.size();
  text.erase(head.size(), removed);
  return removed;
}

}  // namespace vasko
