// The packer must never overlap two rectangles, leave a page, or lose one.

#include "tools/atlas/AtlasPacker.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using Tolvo::Tools::AtlasPacker;
using Tolvo::Tools::PackedPlace;

namespace {

// With a small page, a few rectangles are enough to open another one.
constexpr int kPageSize = 256;
constexpr int kGap = 2;

struct Placed {
    int width, height;
    PackedPlace place;
};

// Two rectangles are apart when they are on different pages or at least kGap separates them along
// one axis. If one starts at x 2 with width 100, the other may start at 104 but not at 103.
bool Apart(const Placed& a, const Placed& b) {
    return a.place.page != b.place.page || a.place.x + a.width + kGap <= b.place.x ||
           b.place.x + b.width + kGap <= a.place.x || a.place.y + a.height + kGap <= b.place.y ||
           b.place.y + b.height + kGap <= a.place.y;
}

// Places all sizes first and checks afterwards, because the used width and height of a page can
// still grow with later pieces.
void ExpectSoundPlaces(const std::vector<std::pair<int, int>>& sizes) {
    AtlasPacker packer(kPageSize, kGap);
    std::vector<Placed> placed;
    for (auto [width, height] : sizes) {
        ASSERT_TRUE(packer.Fits(width, height));
        placed.push_back({width, height, packer.Place(width, height)});
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& a = placed[i];
        SCOPED_TRACE(testing::Message()
                     << a.width << "x" << a.height << " at " << a.place.x << "," << a.place.y);
        ASSERT_LT(a.place.page, packer.PageCount());
        EXPECT_GE(a.place.x, kGap);
        EXPECT_GE(a.place.y, kGap);
        EXPECT_LE(a.place.x + a.width + kGap, packer.UsedWidth(a.place.page));
        EXPECT_LE(a.place.y + a.height + kGap, packer.UsedHeight(a.place.page));
        EXPECT_LE(packer.UsedWidth(a.place.page), kPageSize);
        // Apart is symmetric, so each pair is checked once.
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            EXPECT_TRUE(Apart(a, placed[j])) << "overlaps " << placed[j].width << "x" << placed[j].height;
        }
    }
}

TEST(AtlasPacker, KeepsRectanglesApartOnTheirPages) {
    // Tallest first, as the baker orders them, and more than a page's worth.
    std::vector<std::pair<int, int>> sorted;
    // These 16 heights and 3 widths give 48 rectangles with an area of 227,155, more than three
    // pages of 65,536.
    for (int height : {200, 120, 120, 90, 64, 64, 64, 40, 40, 33, 20, 20, 9, 9, 9, 3}) {
        for (int width : {150, 70, 31}) {
            sorted.emplace_back(width, height);
        }
    }
    ExpectSoundPlaces(sorted);
    // In any order: a wide piece over a low step and a tall neighbour must
    // rest on the neighbour.
    ExpectSoundPlaces({{100, 50}, {100, 200}, {150, 10}, {20, 240}, {252, 252}, {60, 60}});
}

TEST(AtlasPacker, OpensAPageWhenOneIsFullAndRefusesWhatNoPageHolds) {
    AtlasPacker packer(kPageSize, kGap);
    EXPECT_EQ(packer.Place(200, 200).page, 0);
    EXPECT_EQ(packer.Place(200, 200).page, 1);
    // Page 0 is tried again after page 1 was opened: 2 + 200 + 2 + 40 + 2 = 246 still fits into
    // 256.
    EXPECT_EQ(packer.Place(40, 40).page, 0);
    EXPECT_EQ(packer.PageCount(), 2);
    // The gap applies at both edges, so 252 is the largest side a page holds and 253 is refused.
    EXPECT_TRUE(packer.Fits(kPageSize - 2 * kGap, kPageSize - 2 * kGap));
    EXPECT_FALSE(packer.Fits(kPageSize - 2 * kGap + 1, 10));
}

}  // namespace
