/*
 * Walks the text one code point at a time and copies it to the result, swapping only digits of the
 * two Arabic ranges for ASCII ones.
 */
#include "engine/text/ArabicShaper.h"

#include "engine/text/Utf8.h"

namespace Tolvo::Engine {
namespace {

constexpr char32_t arabicIndicZero = U'\u0660';
constexpr char32_t easternArabicIndicZero = U'\u06F0';
constexpr int digitCount = 10;
constexpr char latinDigits[] = "0123456789";

/// The Latin digit for an Arabic-Indic digit, or 0 for any other code point.
char LatinDigit(char32_t codePoint) {
    for (char32_t zero : {arabicIndicZero, easternArabicIndicZero}) {
        if (codePoint >= zero && codePoint < zero + digitCount) {
            return latinDigits[codePoint - zero];
        }
    }
    return 0;
}

}  // namespace

std::string ArabicShaper::ShapeForRichText(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t start = position;
        bool valid = false;
        char32_t codePoint = Utf8::Next(text, position, valid);
        char digit = valid ? LatinDigit(codePoint) : char{0};
        // A converted zero is the character '0', not the value 0, so U+0660 passes this test too.
        if (digit != 0) {
            result.push_back(digit);
        } else {
            // Copies the source bytes instead of encoding codePoint again, which keeps invalid
            // bytes as they were.
            result.append(text.substr(start, position - start));
        }
    }
    return result;
}

}  // namespace Tolvo::Engine
