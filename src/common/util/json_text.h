// JSON documents from and to text.
#pragma once

#include <json/value.h>

#include <string>
#include <string_view>

namespace vasko {

// The one way to parse UTF-8 text, comments included. Integers beyond 32 bits become reals, and nesting too
// deep for the reader is a syntax error. So is an empty text. On failure `messages` gets the reader's account
// and `root` keeps what had been read.
bool ParseJson(std::string_view text, Json::Value& root, std::wstring* messages = nullptr);

// The stored form: no white space, members in ascending order, the escapes of EscapeJsonString and one line
// feed at the end. Json::FastWriter differs: it leaves "/" alone and writes \u escapes.
std::string WriteCompactJson(const Json::Value& root);

// Writes \b \t \n \f \r \" \/ and \\, and copies every other character. The caller adds the quotes.
std::wstring EscapeJsonString(std::wstring_view text);

}  // namespace vasko
