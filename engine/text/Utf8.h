#pragma once
// Reading and writing UTF-8 one code point at a time, for the text module's
// own passes over a text (tags, digits) and to make sure that only valid
// UTF-8 reaches the layout.

#include <cstddef>
#include <string>
#include <string_view>

namespace Tolvo::Engine::Utf8 {

/// The code point given for a byte sequence that is not UTF-8.
inline constexpr char32_t replacementCharacter = U'\uFFFD';

/// Reads the code point at `position` and moves `position` past it. A byte
/// that starts no valid sequence (a stray continuation byte, an overlong or
/// surrogate form, a sequence cut short) gives replacementCharacter and
/// moves one byte on; `valid` tells which happened.
char32_t Next(std::string_view text, std::size_t& position, bool& valid);

/// Appends a code point in UTF-8.
void Append(std::string& text, char32_t codePoint);

/// The text with every invalid byte and every NUL replaced by
/// replacementCharacter; `changed` tells whether anything was replaced.
std::string MakeValid(std::string_view text, bool& changed);

/// Code points of a text that a message quotes.
inline constexpr std::size_t excerptLength = 40;

/// At most the first `codePoints` code points of a valid text, with "..."
/// after them if the text is longer: a text's beginning for a message.
std::string Excerpt(std::string_view text, std::size_t codePoints = excerptLength);

}  // namespace Tolvo::Engine::Utf8
