/*
 * Builds the family list in two passes: first the face that ownFaces ties to the language, then
 * the faces of everyScript that are not in the list yet. The language is matched by its primary
 * subtag alone, so a region or script part has no effect. A language without a row gets
 * everyScript as it stands, with gameFace first.
 */
#include "engine/text/FontChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace Tolvo::Engine {
namespace {

constexpr std::string_view gameFace = "Quicksand";
constexpr std::string_view latinAndCyrillicFace = "Noto Sans";
constexpr std::string_view arabicFace = "Noto Sans Arabic";
constexpr std::string_view devanagariFace = "Noto Sans Devanagari";
constexpr std::string_view japaneseFace = "Noto Sans CJK JP";
constexpr std::string_view koreanFace = "Noto Sans CJK KR";

/// Tried after a language's own faces, in this order.
constexpr std::array<std::string_view, 6> everyScript = {gameFace,       latinAndCyrillicFace, arabicFace,
                                                         devanagariFace, japaneseFace,         koreanFace};

struct LanguageFace {
    std::string_view language;  // primary subtag, lower case
    std::string_view face;
};

/// Languages whose letters Quicksand lacks. The rest of the game's languages
/// are written in Latin letters, which Quicksand has.
constexpr std::array<LanguageFace, 6> ownFaces = {{
    {"ru", latinAndCyrillicFace},
    {"uk", latinAndCyrillicFace},
    {"ar", arabicFace},
    {"hi", devanagariFace},
    {"ja", japaneseFace},
    {"ko", koreanFace},
}};

// Both "ja-JP" and "JA_jp" give "ja"; without a separator the search returns npos and substr keeps
// the whole tag.
std::string PrimarySubtag(std::string_view tag) {
    std::string primary(tag.substr(0, tag.find_first_of("-_")));
    // std::tolower needs a value in the range of unsigned char, which a plain negative char is
    // not.
    std::transform(primary.begin(), primary.end(), primary.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return primary;
}

}  // namespace

std::string FontChoice::FamiliesFor(std::string_view languageTag) {
    std::vector<std::string_view> faces;
    std::string primary = PrimarySubtag(languageTag);
    for (const LanguageFace& own : ownFaces) {
        if (own.language == primary) {
            faces.push_back(own.face);
        }
    }
    for (std::string_view face : everyScript) {
        // Keeps each face single: "ru" gives Noto Sans, Quicksand, Noto Sans Arabic and so on.
        if (std::find(faces.begin(), faces.end(), face) == faces.end()) {
            faces.push_back(face);
        }
    }
    std::string list;
    for (std::string_view face : faces) {
        if (!list.empty()) {
            list += ",";
        }
        list += face;
    }
    return list;
}

}  // namespace Tolvo::Engine
