#pragma once
// Prepares a text of the localisation table's Arabic column for a rich text
// field. The letters' joining forms and the right-to-left order are made by
// the layout itself when the text is drawn, so what is left here is the
// table's promise that digits read as Latin digits in every language.

#include <string>
#include <string_view>

namespace Tolvo::Engine {

/// Keeps the digits of an Arabic text Latin, for the localisation manager.
class ArabicShaper {
public:
    /// The text with every Arabic-Indic digit (U+0660 to U+0669) and Eastern
    /// Arabic-Indic digit (U+06F0 to U+06F9) turned into 0 to 9. Letters,
    /// marks, punctuation and rich-text tags (which are ASCII) pass unchanged,
    /// and so do bytes that are not UTF-8: the renderer reports those.
    static std::string ShapeForRichText(std::string_view text);
};

}  // namespace Tolvo::Engine
