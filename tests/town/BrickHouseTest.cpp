// The houses of the house builder in the town, from their records and the
// real template: a new one comes out at its shop with every block where it
// was put, each pressed by a collider of its own shape, a shown one stands
// where it was left, and a record that does not hold a place for each block
// shows the bare house and a message (one with no blocks the bare house
// alone), and the next house is made as usual.

#include "app/AppTypes.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/Frame.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "save/DataManager.h"
#include "town/TownTypes.h"
#include "town/creations/BrickHouse.h"
#include "town/shops/HouseBuilderMap.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace Tolvo;
using namespace Tolvo::Engine;

namespace {

// The scene's table gets one row for each number from 1 to this one, so a record may name any of
// these block types.
constexpr int blockTypeCount = 28;

/// The house builder's area with the town's pictures and outlines of all
/// 28 blocks: squares and planks fill their pictures, then come the left
/// roofs, the right roofs and the domes.
std::string HouseBuilderScene() {
    // Corners are fractions of the block's picture, from its lower left. The bounds are inclusive:
    // 16 is still a square, 17 to 20 are triangles rising to the right, 21 to 24 triangles falling
    // to the right, and 25 to 28 share the seven-cornered dome.
    std::string table;
    for (int type = 1; type <= blockTypeCount; ++type) {
        const char* outline = type <= 16   ? "[[0, 0], [1, 0], [1, 1], [0, 1]]"
                              : type <= 20 ? "[[0, 0], [1, 0], [1, 1]]"
                              : type <= 24 ? "[[0, 0], [1, 0], [0, 1]]"
                                           : "[[0, 0], [1, 0], [0.93, 0.5], [0.75, 0.87], [0.5, 1], "
                                             "[0.25, 0.87], [0.07, 0.5]]";
        // Doubled braces come out as single ones, and {0} is used twice for the type. Type 17
        // gives "- {blockType: Type17, blockSprite: houses/block-17, blockOutline: [[0, 0], [1,
        // 0], [1, 1]]}". The eight leading spaces put the row under allBlocksSpriteTypes, so they
        // must change along with the scene's indentation.
        table += fmt::format(
            "        - {{blockType: Type{0}, blockSprite: houses/block-{0}, blockOutline: {1}}}\n", type,
            outline);
    }
    return R"(nodes:
  - name: Main Camera
    Camera: {orthographicSize: 3}
  - name: Draggables
  - name: HouseBuilder
    HouseBuilderMap:
      draggablesParent: Draggables
      spawnSpots: [./SpawnSpot]
      houseTemplate: town/brick-house
      allBlocksSpriteTypes:
)" + table +
           R"(    children:
      - {name: SpawnSpot, at: [3, 1]}
)";
}

// Each test gets its own scene folder, save store and message lists. Records are made first with
// Make, then Open builds the town from them; calling Open again acts as a restart, because the
// store lives in the fixture's folder and is not touched by the scene's reset.
class BrickHouses : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 30;

    BrickHouses() {
        // The static makes the registrations run once for the whole process, however many tests
        // construct the fixture.
        static const bool registered =
            (RegisterEngineTypes(), RegisterAppTypes(), Map::RegisterTownTypes(), true);
        (void)registered;
        for (const char* atlas : {"town", "cars", "houses"}) {
            Sprites::LoadAtlas(std::string(TOLVO_BINARY_DIR) + "/assets", atlas);
        }
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() / ("tolvo-houses-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        // The link lets the scene's template name town/brick-house lead to the real asset while
        // the scene files stay temporary. Removing the root later deletes the link and not the
        // assets it points to.
        std::filesystem::create_directory_symlink(std::filesystem::path(TOLVO_SOURCE_DIR) / "assets/town",
                                                  root / "town");
        std::ofstream(root / "scenes.yaml") << "HouseBuilder: house-builder.scene.yaml\n";
        std::ofstream(root / "house-builder.scene.yaml") << HouseBuilderScene();
        auto store = std::make_shared<SaveStore>(StoreFolders::FromRoot(root / "saves"));
        DataManager::Use(store, [this](const std::string& message) { problems.push_back(message); });
        // Info lines are kept apart from the rest, so a test can expect an Info message and still
        // demand that problems is empty. Messages from the data manager land in problems as well.
        listener = Log::AddListener([this](LogLevel level, std::string_view text) {
            (level == LogLevel::Info ? infos : problems).emplace_back(text);
        });
    }
    // The scene goes first, while the listener can still record what its teardown logs. The
    // listener captures this fixture, so it must be removed before the lists it writes to are
    // destroyed.
    ~BrickHouses() override {
        SceneManager::Get().Reset();
        Tweens::Clear();
        Log::RemoveListener(listener);
        std::filesystem::remove_all(root);
    }
    static void Make(std::vector<HouseBlockType> types, std::vector<glm::vec2> places) {
        HouseData house;
        house.SetNewHouse(std::move(types), std::move(places));
        DataManager::MakeNewHouse(house);
    }
    /// Opens the town's house builder area, as the town does when it starts.
    void Open() {
        // The reset drops the nodes of an earlier Open, so references to houses and blocks taken
        // before this call must not be used after it. The single frame at the end lets the loaded
        // scene take its first step.
        SceneManager::Get().Reset();
        ASSERT_TRUE(SceneManager::Get().RegisterScenes(root.string(), "scenes.yaml"));
        ASSERT_TRUE(SceneManager::Get().LoadNow("HouseBuilder"));
        Frame::Run(frame, false, false);
    }
    // Houses stand in the order their records were made, counted from 0; at() throws for an index
    // that has no house.
    Map::BrickHouse& HouseMade(size_t index) const {
        return *Map::HouseBuilderMap::Instance()->HousesMade().at(index);
    }
    // Blocks are numbered from 1 in the record's order, and a number with no block gives null. The
    // plain "Block" without a number is the piece that the others are copied from.
    static Node* Block(Map::BrickHouse& house, int n) {
        return house.GetNode().FindChild("Blocks/Block" + std::to_string(n));
    }
    /// A world point at fractions of a block's picture, from its lower left.
    static glm::vec2 InPicture(const Node& block, glm::vec2 fraction) {
        // For a picture from (2, 0) to (4, 1), the fraction (0.5, 0.25) gives the world point (3,
        // 0.25).
        auto [low, high] = block.GetComponent<SpriteRenderer>()->WorldBounds();
        return low + fraction * (high - low);
    }

    std::filesystem::path root;
    std::vector<std::string> problems;
    std::vector<std::string> infos;
    int listener = 0;
};

TEST_F(BrickHouses, ANewHouseComesOutAtItsShopWithEveryBlockWhereItWasPutEachPressedByItsOwnShape) {
    // One block of each outline: a square, a roof rising to the right, a dome and a roof falling
    // to the right.
    Make({HouseBlockType::Type1, HouseBlockType::Type17, HouseBlockType::Type25, HouseBlockType::Type21},
         {{-0.8f, -2.0f}, {0.8f, -2.0f}, {-0.8f, -0.4f}, {-0.8f, 1.2f}});
    Open();
    ASSERT_EQ(Map::HouseBuilderMap::Instance()->HousesMade().size(), 1u);
    Map::BrickHouse& house = HouseMade(0);
    glm::vec2 at = glm::vec2(house.GetNode().WorldPosition());
    // The spawn spot is at (3, 1). The house may come out up to 0.2 to either side of it, with a
    // little slack for rounding, but its height is exact.
    EXPECT_NEAR(at.x, 3, 0.2f + 1e-4f);
    EXPECT_FLOAT_EQ(at.y, 1);
    ASSERT_TRUE(house.Record()->hasSpawned());
    EXPECT_EQ(house.Record()->mapPosition(), at);

    const char* sprites[] = {"houses/block-1", "houses/block-17", "houses/block-25", "houses/block-21"};
    const glm::vec2 places[] = {{-0.8f, -2.0f}, {0.8f, -2.0f}, {-0.8f, -0.4f}, {-0.8f, 1.2f}};
    for (int n = 1; n <= 4; ++n) {
        Node* block = Block(house, n);
        ASSERT_NE(block, nullptr) << n;
        EXPECT_EQ(block->GetComponent<SpriteRenderer>()->GetSprite().name, sprites[n - 1]);
        EXPECT_LT(glm::length(glm::vec2(block->LocalPosition()) - places[n - 1]), 1e-5f) << n;
        EXPECT_EQ(block->GetComponent<BoxCollider2D>(), nullptr) << n;
        auto* outline = block->GetComponent<PolygonCollider2D>();
        ASSERT_NE(outline, nullptr) << n;
        EXPECT_EQ(outline->Layer(), LayerMask::NameToLayer("Movable"));
        // This point lies inside all four outlines, so one probe serves every block; the probes
        // below tell the shapes apart.
        EXPECT_TRUE(outline->OverlapPoint(InPicture(*block, {0.5f, 0.25f}))) << n;
    }
    EXPECT_EQ(Block(house, 5), nullptr);
    EXPECT_FALSE(house.GetNode().FindChild("Blocks/Block")->ActiveSelf()) << "the block copied is hidden";
    // Each shape is pressed where its picture is, and not in the empty
    // corners of its picture's box.
    struct Probe {
        int block;
        glm::vec2 fraction;
        bool isInside;
    };
    // Block 2 is filled where y is at most x, so (0.85, 0.8) is inside and (0.15, 0.8) outside.
    // Block 4 is filled where x + y is at most 1, so the same two points swap: 0.95 is inside and
    // 1.65 outside. The dome holds (0.5, 0.9) below its top but neither upper corner.
    const Probe probes[] = {
        {1, {0.1f, 0.9f}, true},   {1, {0.9f, 0.1f}, true},  {2, {0.85f, 0.8f}, true},
        {2, {0.15f, 0.8f}, false}, {3, {0.5f, 0.9f}, true},  {3, {0.05f, 0.9f}, false},
        {3, {0.95f, 0.9f}, false}, {4, {0.15f, 0.8f}, true}, {4, {0.85f, 0.8f}, false},
    };
    for (const Probe& probe : probes) {
        Node& block = *Block(house, probe.block);
        EXPECT_EQ(block.GetComponent<PolygonCollider2D>()->OverlapPoint(InPicture(block, probe.fraction)),
                  probe.isInside)
            << "block " << probe.block << " at " << probe.fraction.x << " " << probe.fraction.y;
    }

    // Moving the node alone does not reach the record; SavePosition does, and the reopened town
    // must then show the house here and not at its spawn spot.
    house.GetNode().SetWorldPosition({-2, 0.5f, 0});
    house.SavePosition();
    Open();
    Map::BrickHouse& again = HouseMade(0);
    EXPECT_EQ(glm::vec2(again.GetNode().WorldPosition()), glm::vec2(-2, 0.5f));
    ASSERT_NE(Block(again, 4), nullptr);
    EXPECT_LT(glm::length(glm::vec2(Block(again, 4)->LocalPosition()) - places[3]), 1e-5f);
    // The streamed text is evaluated only when the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(BrickHouses, ARecordWithoutAPlaceForEachBlockOrWithNoneShowsTheBareHouseAndTheNextIsMadeAsUsual) {
    // Two blocks with one place, one block with two places, and no blocks at all; the fourth
    // record is sound and shows that the earlier ones do not stop the loading.
    Make({HouseBlockType::Type1, HouseBlockType::Type7}, {{0, 1}});
    Make({HouseBlockType::Type12}, {{0, 1}, {1, 1}});
    Make({}, {});
    Make({HouseBlockType::Type28}, {{0.4f, 0}});
    Open();
    ASSERT_EQ(Map::HouseBuilderMap::Instance()->HousesMade().size(), 4u);
    for (size_t mismatched : {0u, 1u, 2u}) {
        Map::BrickHouse& house = HouseMade(mismatched);
        EXPECT_EQ(Block(house, 1), nullptr) << mismatched;
        EXPECT_FALSE(house.GetNode().FindChild("Blocks/Block")->ActiveSelf());
        EXPECT_TRUE(house.Record()->hasSpawned()) << "the bare house still stands in the town";
    }
    Node* made = Block(HouseMade(3), 1);
    ASSERT_NE(made, nullptr) << "the next house is made as usual";
    EXPECT_NE(made->GetComponent<PolygonCollider2D>(), nullptr);
    // Two messages for three bare houses: the empty record has 0 blocks and 0 places, which agree,
    // so it is shown bare without a message.
    EXPECT_EQ(std::count(infos.begin(), infos.end(),
                         "block parts data not saved correctly, mismatch between number of parts and their "
                         "positions"),
              2);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
