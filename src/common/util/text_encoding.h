// Text between UTF-16, UTF-8 and the Windows code pages. Nothing here throws.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vasko {

// Text that is not well-formed converts to an empty text, never to a part of it. NULs are kept.
std::wstring Utf8ToWide(std::string_view text) noexcept;
std::string WideToUtf8(std::wstring_view text) noexcept;
// For a text that may be stored again, where a lack of memory must not read as an empty text.
std::wstring Utf8ToWidePassingBadAlloc(std::string_view text);

// Has the contract of MultiByteToWideChar: a source length of -1 takes in the terminator, a destination
// length of 0 asks for the size, and every failure answers 0 and writes nothing. The flags are ignored.
int DecodeUtf8(int source_length, std::uint32_t flags, const char* source, wchar_t* destination,
               int destination_length) noexcept;

// Leaves `output` alone when the text is empty or holds an unpaired surrogate.
void EncodeUtf8(std::wstring_view text, std::string& output) noexcept;

// Both stop at the first NUL, and answer an empty text for a code page that the system does not offer.
std::wstring MultiByteToWide(std::string_view text, std::uint32_t code_page) noexcept;
std::string WideToMultiByte(std::wstring_view text, std::uint32_t code_page) noexcept;

// The ANSI code page that belongs to the user's interface language.
std::uint32_t GetUiCodePage() noexcept;

// Takes back the end of what an edit put into `text` until it fits `limit` bytes in the interface code page.
// The tail that it shares with `previous` stays. Answers the number of UTF-16 units removed.
unsigned TrimToAnsiByteLength(std::wstring& text, std::wstring_view previous, unsigned limit) noexcept;

}  // namespace vasko
