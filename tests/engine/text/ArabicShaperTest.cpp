#include "engine/text/ArabicShaper.h"

#include <gtest/gtest.h>

#include <string>

using namespace Tolvo::Engine;

TEST(ArabicShaper, TurnsArabicDigitsLatinAndLeavesTheRest) {
    struct Case {
        std::string text;
        std::string shaped;
    };
    const Case cases[] = {
        {"٠١٢٣٤٥٦٧٨٩", "0123456789"},
        {"۰۱۲۳۴۵۶۷۸۹", "0123456789"},
        {"عمرك ٥ سنوات", "عمرك 5 سنوات"},
        // Tags, Latin digits, the Arabic per cent sign and decimal separator stay.
        {"<size=170%><b>العب ٣</b></size>\n", "<size=170%><b>العب 3</b></size>\n"},
        {"2024 ٪ ٫", "2024 ٪ ٫"},
        // Letters just outside the digit ranges are not digits.
        {"\u065F\u066A\u06EF\u06FA", "\u065F\u066A\u06EF\u06FA"},
        {"", ""},
        // Bytes that are not UTF-8 pass unchanged, digits after them still turn.
        {std::string("\xD9") + "٧" + "\xFF", std::string("\xD9") + "7" + "\xFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArabicShaper::ShapeForRichText(c.text), c.shaped) << c.text;
    }
}
