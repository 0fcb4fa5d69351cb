/*
 * Checks how SVG sheets become named sprites, first on one sheet held in memory and then on a
 * folder scanned from disk. ReadSheet returns the sprites and appends its complaints to a list the
 * caller owns, while Scan builds an index that is asked by full name and keeps its own list of
 * problems. The folder test writes its sheets under the build directory and clears them before and
 * after.
 */
#include "tools/rig/SpriteSheetIndex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace Tolvo::Tools;
using ::testing::HasSubstr;

TEST(SpriteSheetIndex, TakesOnlyDirectChildGroupsWithoutAHelperMark) {
    std::vector<std::string> problems;
    const auto sprites = SpriteSheetIndex::ReadSheet(R"svg(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <defs><g id="in-defs"/></defs>
  <!-- <g id="in-a-comment"/> -->
  <g id="_helper"><g id="nested"/></g>
  <g id="head" transform="translate(40 60)"><circle r="4"/></g>
  <g data-id="x" id='ear' transform="translate(-5.5,2e1)"/>
  <g id="tail"><rect width="2" height="2"/></g>
  <g id="odd" transform="scale(2)"/>
  <rect id="not-a-group"/>
</svg>)svg",
                                                     "cast/fox", "fox.svg", problems);
    std::vector<std::string> names;
    names.reserve(sprites.size());
    for (const SheetSprite& sprite : sprites) {
        names.push_back(sprite.name);
    }
    // The names come in document order with the folder put in front. The groups in the defs, in
    // the comment and under _helper are missing, and 'odd' is kept although its transform is
    // reported.
    EXPECT_EQ(names,
              (std::vector<std::string>{"cast/fox/head", "cast/fox/ear", "cast/fox/tail", "cast/fox/odd"}));
    EXPECT_EQ(sprites[0].pivot, glm::vec2(40, 60));
    EXPECT_EQ(sprites[0].line, 6);
    // The comma separator and the exponent are both read, 2e1 giving 20, and data-id is not
    // mistaken for the id.
    EXPECT_EQ(sprites[1].pivot, glm::vec2(-5.5f, 20));
    EXPECT_EQ(sprites[2].pivot, glm::vec2(0, 0));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0], HasSubstr("fox.svg:9: the sprite 'odd' should be placed by a translate only"));
}

TEST(SpriteSheetIndex, NamesSpritesByFolderSkipsHelperFilesAndReportsATwiceGivenName) {
    const auto folder = std::filesystem::path(TOLVO_BINARY_DIR) / "test-sheets";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "cast" / "fox");
    const char* sheet = R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="head"/></svg>)";
    std::ofstream(folder / "cast" / "fox" / "a.svg") << sheet;
    std::ofstream(folder / "cast" / "fox" / "b.svg") << sheet;
    std::ofstream(folder / "cast" / "fox" / "_source.svg") << R"(<svg><g id="draft"/></svg>)";
    const auto index = SpriteSheetIndex::Scan(folder);
    ASSERT_NE(index.Find("cast/fox/head"), nullptr);
    // Both sheets give cast/fox/head; the one in a.svg is kept and the one in b.svg becomes the
    // single problem.
    EXPECT_EQ(index.Find("cast/fox/head")->file.filename(), "a.svg");
    EXPECT_EQ(index.Find("cast/fox/draft"), nullptr);
    ASSERT_EQ(index.Problems().size(), 1u);
    EXPECT_THAT(index.Problems()[0], HasSubstr("b.svg:1: the sprite 'cast/fox/head' is already in"));
    std::filesystem::remove_all(folder);
}
