// The shared helpers: shuffles and picks from the game's one random source,
// strict lookups that stop the step, the closest number, a rectangle on the
// screen and a point on a circle.

#include "app/Tools.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/app/AppFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

namespace Tolvo::Tests {
namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A component no scene file names, so it is known by its C++ name only.
class Wheel : public Component {};

// Each value equals its index, so sorting a shuffled copy must give the same list back. A count of
// 0 gives an empty list; a negative count must not be passed, as the cast would turn it into a
// huge size.
std::vector<int> Numbers(int count) {
    std::vector<int> numbers(static_cast<size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

TEST(Shuffle, KeepsTheElementsAndPutsEachFirstEquallyOften) {
    // Arrays of no and one element have nothing to swap and must come back as they were. Comparing
    // the addresses shows that the shuffle works in place and returns its own argument.
    std::vector<int> none;
    EXPECT_EQ(&Tools::ShuffleArray(none), &none);
    EXPECT_THAT(none, IsEmpty());
    std::vector<int> one = {7};
    EXPECT_THAT(Tools::ShuffleArray(one), ElementsAre(7));

    // Every element of two or three may end first: j runs from i to the last
    // index, both ends included.
    Random::Seed(3);
    // The seed above is fixed, so the same counts come out on each run and the tolerance below
    // can't fail by chance now and then.
    constexpr int rounds = 3000;
    for (int size : {2, 3}) {
        SCOPED_TRACE(size);
        std::vector<int> firsts(static_cast<size_t>(size), 0);
        for (int round = 0; round < rounds; ++round) {
            std::vector<int> array = Numbers(size);
            Tools::ShuffleArray(array);
            std::vector<int> sorted = array;
            std::sort(sorted.begin(), sorted.end());
            // This has to stop the test, not just report: the next line uses the first element as
            // an index into firsts, so a foreign value would write outside it.
            ASSERT_EQ(sorted, Numbers(size));
            ++firsts[static_cast<size_t>(array[0])];
        }
        // For two elements 1500 rounds are expected to put each first, give or take 150; for three
        // elements 1000, give or take 100. Both sizes divide 3000 without a remainder.
        const int expected = rounds / size;
        const int tolerance = expected / 10;
        for (int count : firsts) {
            EXPECT_NEAR(count, expected, tolerance);
        }
    }
}

TEST(Shuffle, AListIsShuffledAsACopy) {
    const std::vector<int> list = Numbers(8);
    Random::Seed(5);
    std::vector<int> shuffled = Tools::ShuffleList(list);
    EXPECT_EQ(list, Numbers(8));
    std::vector<int> same = Numbers(8);
    // Seeding again with the same number repeats the random draws, so the two results can only
    // match if both functions draw and swap in the same way.
    Random::Seed(5);
    Tools::ShuffleArray(same);
    EXPECT_EQ(shuffled, same);  // the very shuffle of an array
}

using Picks = AppFixture;

TEST_F(Picks, RandomValuesAreTheShuffledTailLastFirst) {
    // Zero is a valid request: it gives an empty list inside the optional, which is not the same
    // as the missing value for a request that is too large.
    for (int count : {0, 2, 5}) {
        SCOPED_TRACE(count);
        std::vector<int> expectedOrder = Numbers(5);
        Random::Seed(11);
        Tools::ShuffleArray(expectedOrder);

        std::vector<int> array = Numbers(5);
        Random::Seed(11);
        std::optional<std::vector<int>> picked = Tools::GetRandomValuesFromArray(array, count);
        ASSERT_TRUE(picked.has_value());
        EXPECT_EQ(array, expectedOrder);  // the caller's array stays shuffled
        // For a count of 2 this holds expectedOrder[4] and then expectedOrder[3]: the picks are
        // read from the back of the shuffled array.
        std::vector<int> tail(expectedOrder.rbegin(), expectedOrder.rbegin() + count);
        EXPECT_EQ(*picked, tail);
    }
    EXPECT_THAT(problems, IsEmpty()) << Problems();

    // Asking for four of three values is refused with one message, and the check comes before the
    // shuffle, so the caller's order is kept.
    std::vector<int> small = Numbers(3);
    EXPECT_FALSE(Tools::GetRandomValuesFromArray(small, 4).has_value());
    EXPECT_EQ(small, Numbers(3));  // not shuffled then
    EXPECT_THAT(problems, ElementsAre("Array is too small, for requested number of values"));
}

TEST(ClosestTo, TakesTheNearestAndTheEarliestOnATie) {
    struct Case {
        std::vector<float> collection;
        float target;
        float closest;
    };
    // In the first two cases both numbers are 5 away from 15, so the one listed first wins,
    // whichever is larger. For 100 the distances to 90 and 135 are 10 and 35. Targets outside the
    // range give the nearest end.
    const Case cases[] = {
        {{10, 20}, 15, 10},
        {{20, 10}, 15, 20},
        {{-30, 45, 90, 135}, 100, 90},
        {{-30, 45, 90, 135}, -100, -30},
        {{0, 60, 120, 180}, 120, 120},
        {{7}, 1000, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tools::ClosestTo(c.collection, c.target), c.closest) << c.target;
    }
    // An empty collection has no closest number, so it throws; the type of the exception is left
    // open here.
    EXPECT_ANY_THROW(Tools::ClosestTo({}, 1));
}

TEST(CirclePoint, LiesOnTheCircleTowardsTheSecondPointOrItsMirror) {
    struct Case {
        float radius;
        glm::vec2 centre;
        glm::vec2 second;
        bool opposite;
        glm::vec2 point;
    };
    // A circle of radius 2 has x = y = 2 / sqrt(2) = sqrt(2) at 45 degrees. That is the point
    // expected when both given points coincide and there is no direction to follow, and the mirror
    // flag doesn't change it.
    const float half = std::sqrt(2.0f);
    // The point is the centre plus the radius times the unit direction: (3, 4) has length 5, so 2
    // * (0.6, 0.8) = (1.2, 1.6). The mirror flips only the x offset, which is why a second point
    // straight above the centre gives (10, -4 + 5) either way.
    const Case cases[] = {
        {2, {0, 0}, {3, 4}, false, {1.2f, 1.6f}},
        {2, {0, 0}, {3, 4}, true, {-1.2f, 1.6f}},  // mirrored across the vertical, not the far side
        {2, {0, 0}, {0, 0}, false, {half, half}},
        {2, {0, 0}, {0, 0}, true, {half, half}},
        {5, {10, -4}, {10, 6}, true, {10, 1}},
        {1, {1, 1}, {-2, 1}, false, {0, 1}},
    };
    for (const Case& c : cases) {
        glm::vec2 point = Tools::FindLineCrossPointOnCircle(c.radius, c.centre, c.second, c.opposite);
        EXPECT_NEAR(point.x, c.point.x, 1e-5f) << c.second.x << "," << c.second.y << " " << c.opposite;
        EXPECT_NEAR(point.y, c.point.y, 1e-5f) << c.second.x << "," << c.second.y << " " << c.opposite;
    }
}

// Shop carries the scene's only Image and Piece its only Button, three levels down and below the
// inactive Box. This lets the tests tell searches up, down and through inactive nodes apart.
class Lookups : public AppFixture {
protected:
    Lookups() {
        WriteScenes({{"Boat", R"(nodes:
  - name: Shop
    Image: {}
    children:
      - name: Shelf
        children:
          - name: Box
            active: false
            children:
              - name: Piece
                Button: {}
)"}});
        Start("Boat");
    }
    // The result of Find is dereferenced unchecked, so the path must name a node of the scene
    // above.
    Node& At(const std::string& path) const { return *Find(path); }
};

TEST_F(Lookups, FindInParentsTakesTheNodeItselfOrItsNearestAncestor) {
    EXPECT_EQ(Tools::FindInParents<Image>(nullptr), nullptr);
    Image* shop = At("Shop").GetComponent<Image>();
    EXPECT_EQ(Tools::FindInParents<Image>(&At("Shop")), shop);
    EXPECT_EQ(Tools::FindInParents<Image>(&At("Shop/Shelf/Box/Piece")), shop);
    // The walk up from Piece now meets Shelf before Shop, so the nearer image wins. The inactive
    // Box between them doesn't stop the walk.
    At("Shop/Shelf").AddComponent<Image>();
    EXPECT_EQ(Tools::FindInParents<Image>(&At("Shop/Shelf/Box/Piece")),
              At("Shop/Shelf").GetComponent<Image>());
    EXPECT_EQ(Tools::FindInParents<Wheel>(&At("Shop/Shelf/Box/Piece")), nullptr);
}

TEST_F(Lookups, StrictLookupsFindOrSayWhatIsMissingAndStopTheStep) {
    Node& shop = At("Shop");
    Node& piece = At("Shop/Shelf/Box/Piece");
    // Addresses are compared, so each lookup must return the very component on the node and not a
    // copy. The flag true lets the searches take in inactive nodes.
    EXPECT_EQ(&Tools::SafeGetComponent<Image>(shop), shop.GetComponent<Image>());
    EXPECT_EQ(&Tools::SafeGetComponentInChildren<Button>(shop, true), piece.GetComponent<Button>());
    EXPECT_EQ(&Tools::SafeGetComponentInParent<Image>(piece, true), shop.GetComponent<Image>());
    EXPECT_THAT(problems, IsEmpty()) << Problems();

    // The button lies under an inactive box, not above the shop; a wheel is nowhere.
    EXPECT_THROW(Tools::SafeGetComponentInChildren<Button>(shop, false), NullReferenceError);
    EXPECT_THROW(Tools::SafeGetComponentInParent<Button>(shop, true), NullReferenceError);
    EXPECT_THROW(Tools::SafeGetComponent<Wheel>(piece), NullReferenceError);
    // One message per throw, in the order of the calls. Each names the node where the search
    // began, not the last one it visited.
    EXPECT_THAT(problems,
                ElementsAre("No Button found on Shop", "No Button found on Shop", "No Wheel found on Piece"));
}

TEST(ScreenRect, IsTheScaledRectangleAroundItsPivot) {
    Scene scene("ui");
    Node& canvas = scene.CreateNode("Canvas");
    canvas.EnableRect();
    canvas.Layout().sizeDelta = {2048, 1536};
    canvas.Layout().anchoredPosition = {1024, 768};
    Node& piece = scene.CreateNode("Piece", &canvas);
    piece.EnableRect();
    piece.Layout().sizeDelta = {200, 100};
    piece.Layout().pivot = {0.25f, 1};
    piece.Layout().anchoredPosition = {100, -50};
    // The two scales differ, so swapping the axes would show: the width becomes 200 * 2 = 400 and
    // the height 100 * 0.5 = 50.
    canvas.SetLocalScale({2, 0.5f, 1});

    ScreenRect rect = Tools::UiRectToScreenSpace(piece);
    // The expected corner is measured from the node's own world position. The pivot lies a quarter
    // of the width from the left, 0.25 * 400 = 100, and a full height of 50 from the bottom edge.
    glm::vec3 at = piece.WorldPosition();
    EXPECT_FLOAT_EQ(rect.width, 400);
    EXPECT_FLOAT_EQ(rect.height, 50);
    EXPECT_FLOAT_EQ(rect.x, at.x - 100);
    EXPECT_FLOAT_EQ(rect.y, at.y - 50);
}

}  // namespace
}  // namespace Tolvo::Tests
