/*
 * Checks that a language tag yields a comma-separated list of font families in which the face for
 * its script moves to the front and the others keep their order.
 */
#include "engine/text/FontChoice.h"

#include <gtest/gtest.h>

#include <string>

using namespace Tolvo::Engine;

TEST(FontChoice, EachScriptLeadsWithItsFaceAndEveryListEndsWithAllFaces) {
    struct Case {
        const char* tag;
        const char* list;
    };
    // For "ko-KR" the Korean face moves from last to first, which leaves the Japanese one at the
    // end. "AR_sa" shows that case and the kind of separator don't matter, and the empty tag gets
    // the default order.
    const Case cases[] = {
        {"en-US",
         "Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans CJK JP,Noto Sans CJK KR"},
        {"vi-VN",
         "Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans CJK JP,Noto Sans CJK KR"},
        {"", "Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans CJK JP,Noto Sans CJK KR"},
        {"uk", "Noto Sans,Quicksand,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans CJK JP,Noto Sans CJK KR"},
        {"AR_sa",
         "Noto Sans Arabic,Quicksand,Noto Sans,Noto Sans Devanagari,Noto Sans CJK JP,Noto Sans CJK KR"},
        {"ko-KR",
         "Noto Sans CJK KR,Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans CJK JP"},
        // A tag only starting like one of the game's languages is not it.
        {"jav",
         "Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans CJK JP,Noto Sans CJK KR"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FontChoice::FamiliesFor(c.tag), c.list) << c.tag;
    }
}
