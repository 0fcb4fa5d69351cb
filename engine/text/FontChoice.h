#pragma once
// Which typefaces show a language. The game's own face is Quicksand, round
// and friendly; it has Latin letters with Vietnamese diacritics but no
// Cyrillic, Arabic, Devanagari, kana, Han or Hangul, which come from the Noto
// faces. Each script gets its own list, so that letters and the digits and
// punctuation between them come from one face, and Han characters take the
// glyph forms of the language that is being shown.

#include <string>
#include <string_view>

namespace Tolvo::Engine {

/// The family list that the renderer gives the layout for a language.
class FontChoice {
public:
    /// A comma-separated family list, best face first, for a BCP 47 tag such
    /// as "ja-JP" or "uk"; an unknown or empty tag gets the Latin list. Every
    /// list ends with the faces of all the game's scripts, so that a word in
    /// another script still shows.
    static std::string FamiliesFor(std::string_view languageTag);
};

}  // namespace Tolvo::Engine
