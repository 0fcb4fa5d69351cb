/*
 * Decodes and encodes UTF-8 by the bit patterns of its bytes. Next is the one decoder: it sorts a
 * sequence by its lead byte, gathers six bits from each byte after it and then checks the
 * resulting value. MakeValid and Excerpt walk a text by calling Next until its position reaches
 * the end or the wanted count. Append goes the other way, from a code point to bytes.
 */
#include "engine/text/Utf8.h"

namespace Tolvo::Engine::Utf8 {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

// The caller must keep `position` below the text's size, as the lead byte is read unchecked. For
// example E2 82 AC starts with 0x02, becomes 0x82 and then 0x20AC, and moves `position` by 3.
char32_t Next(std::string_view text, std::size_t& position, bool& valid) {
    // Where char is signed, a byte above 0x7F would be negative without this cast and would pass
    // the ASCII test below.
    auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byteAt(position);
    valid = false;
    int length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;  // below this the sequence is an overlong form
    if (lead < 0x80) {
        valid = true;
        ++position;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        ++position;
        return replacementCharacter;
    }
    // Keeps the loop below from reading past the end of the view.
    if (position + length > text.size()) {
        ++position;
        return replacementCharacter;
    }
    for (int i = 1; i < length; ++i) {
        unsigned char byte = byteAt(position + i);
        if (!IsContinuation(byte)) {
            // Only the lead is skipped, so the byte that broke the sequence is read again as a
            // lead: C3 41 gives a replacement and then 'A'.
            ++position;
            return replacementCharacter;
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // The value can be judged only once it is whole: C0 80 gives 0, below 0x80, and F4 90 80 80
    // gives 0x110000, above the last code point.
    if (codePoint < smallest || codePoint > 0x10FFFF || surrogate) {
        ++position;
        return replacementCharacter;
    }
    valid = true;
    position += length;
    return codePoint;
}

// The size of the value picks one to four bytes, so 0x20AC becomes E2 82 AC. The value itself
// isn't checked; callers pass a real code point.
void Append(std::string& text, char32_t codePoint) {
    auto put = [&](char32_t bits) { text.push_back(static_cast<char>(bits)); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

std::string MakeValid(std::string_view text, bool& changed) {
    std::string result;
    // A guess, not a limit: one invalid byte grows to the three bytes of the replacement.
    result.reserve(text.size());
    changed = false;
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t start = position;
        bool valid = false;
        char32_t codePoint = Next(text, position, valid);
        // A replacement character already in the text decodes as valid, so it is copied and
        // doesn't count as a change.
        if (!valid || codePoint == 0) {
            changed = true;
            Append(result, replacementCharacter);
        } else {
            result.append(text.substr(start, position - start));
        }
    }
    return result;
}

std::string Excerpt(std::string_view text, std::size_t codePoints) {
    std::size_t position = 0;
    for (std::size_t count = 0; count < codePoints && position < text.size(); ++count) {
        bool valid = false;
        Next(text, position, valid);
    }
    std::string excerpt(text.substr(0, position));
    // A text of exactly `codePoints` code points ends the loop at its end and gets no dots.
    if (position < text.size()) {
        excerpt += "...";
    }
    return excerpt;
}

}  // namespace Tolvo::Engine::Utf8
