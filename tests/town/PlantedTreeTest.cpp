// The trees of the plant nursery in the town, from their records: a new one
// comes out at its shop with the same pasta on each place of its crown, a
// shown one stands where it was left, and a record with fewer pasta than its
// crown has places is logged and dresses only the places it has pasta for.

#include "app/AppTypes.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/Frame.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "save/DataManager.h"
#include "town/TownTypes.h"
#include "town/creations/PlantedTree.h"
#include "town/shops/PlantNurseryMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace Tolvo;
using namespace Tolvo::Engine;

namespace {

// The two tree templates are written by the fixture below, not taken from the assets. Both pasta
// types used by the tests have a sprite here; the spawn spot at (-2, 1) is a world position, since
// the nursery node has none of its own.
const char* nurseryScene = R"(nodes:
  - name: Main Camera
    Camera: {orthographicSize: 3}
  - name: Draggables
  - name: Nursery
    PlantNurseryMap:
      draggablesParent: Draggables
      spawnSpots: [./SpawnSpot]
      treeTemplates:
        - {ofType: Circle1, treeTemplate: trees-test/circle1}
        - {ofType: Square3, treeTemplate: trees-test/square3}
      allPastaSpriteTypes:
        - {pastaType: Pasta1A, pastaSprite: town/topping-1}
        - {pastaType: Pasta4B, pastaSprite: town/topping-4}
    children:
      - {name: SpawnSpot, at: [-2, 1]}
)";

// Writes a tree whose crown has the given number of places. For 2 it lists `[./Pasta1, ./Pasta2]`
// and adds children of those names at x = 0.3 and 0.6. Both loops must form the same names, or a
// listed path would lead to no child.
std::string TreeTemplate(int places) {
    std::string text =
        "node:\n  name: Tree\n  SpriteRenderer: {sprite: town/pizza-base}\n"
        "  BoxCollider2D: {autoSize: true, layer: Movable}\n  PlantedTree:\n    allPastaPlaces: [";
    for (int i = 1; i <= places; ++i) {
        text += (i > 1 ? ", ./Pasta" : "./Pasta") + std::to_string(i);
    }
    text += "]\n  children:\n";
    for (int i = 1; i <= places; ++i) {
        // The pasta nodes get no sprite of their own, so a sprite found on one later came from the
        // record. The sorting order of 1 draws them over the base.
        text += "    - {name: Pasta" + std::to_string(i) + ", at: [" + std::to_string(0.3 * i) +
                ", 0.5], SpriteRenderer: {sortingOrder: 1}}\n";
    }
    return text;
}

class Trees : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 30;

    Trees() {
        // The comma expression ends in `true` only to give the static a value; its use is that the
        // three calls run once, however many tests build the fixture.
        static const bool registered =
            (RegisterEngineTypes(), RegisterAppTypes(), Map::RegisterTownTypes(), true);
        (void)registered;
        Sprites::LoadAtlas(std::string(TOLVO_BINARY_DIR) + "/assets", "town");
        root = std::filesystem::temp_directory_path() / ("tolvo-trees-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        // This makes the root as well. `trees-test` is a real folder beside the link to the
        // assets, so the made-up templates never land in the source tree.
        std::filesystem::create_directories(root / "trees-test");
        std::filesystem::create_directory_symlink(std::filesystem::path(TOLVO_SOURCE_DIR) / "assets/town",
                                                  root / "town");
        // The tests count on these numbers: two places for Circle1 and four for Square3.
        std::ofstream(root / "trees-test/circle1.template.yaml") << TreeTemplate(2);
        std::ofstream(root / "trees-test/square3.template.yaml") << TreeTemplate(4);
        std::ofstream(root / "scenes.yaml") << "Nursery: nursery.scene.yaml\n";
        std::ofstream(root / "nursery.scene.yaml") << nurseryScene;
        auto store = std::make_shared<SaveStore>(StoreFolders::FromRoot(root / "saves"));
        DataManager::Use(store, [this](const std::string& message) { problems.push_back(message); });
        // The message about missing pasta comes at Info level and is looked for in `infos`, while
        // anything higher counts as a problem.
        listener = Log::AddListener([this](LogLevel level, std::string_view text) {
            (level == LogLevel::Info ? infos : problems).emplace_back(text);
        });
    }
    // The folder goes last, after the scene that was loaded from it, and the listener goes before
    // the lists it writes to.
    ~Trees() override {
        SceneManager::Get().Reset();
        Tweens::Clear();
        Log::RemoveListener(listener);
        std::filesystem::remove_all(root);
    }
    static void Make(TreeType type, std::vector<PastaType> pastas) {
        TreeData tree;
        tree.SetNewTreeType(type, std::move(pastas));
        DataManager::MakeNewTree(tree);
    }
    // Loads the nursery from the records as they are now, dropping the scene before it, so trees
    // held from an earlier call are gone. A failed ASSERT leaves only this method, not the test
    // that called it.
    void Open() {
        SceneManager::Get().Reset();
        ASSERT_TRUE(SceneManager::Get().RegisterScenes(root.string(), "scenes.yaml"));
        ASSERT_TRUE(SceneManager::Get().LoadNow("Nursery"));
        Frame::Run(frame, false, false);
    }
    Map::PlantedTree& TreeMade(size_t index) const {
        return *Map::PlantNurseryMap::Instance()->PlantedTrees().at(index);
    }
    // The template has a node for each place, dressed or not, so a missing pasta shows as an
    // inactive node and not as null.
    static Node* Pasta(Map::PlantedTree& tree, int n) {
        return tree.GetNode().FindChild("Pasta" + std::to_string(n));
    }

    std::filesystem::path root;
    std::vector<std::string> problems;
    std::vector<std::string> infos;
    int listener = 0;
};

TEST_F(Trees, ANewTreeComesOutAtItsShopWithItsPastaAndStaysWhereItIsLeft) {
    // The pasta at index i belongs on the place numbered i + 1, and there is one for each of the
    // four places.
    Make(TreeType::Square3, {PastaType::Pasta4B, PastaType::Pasta1A, PastaType::Pasta1A, PastaType::Pasta4B});
    Open();
    ASSERT_EQ(Map::PlantNurseryMap::Instance()->PlantedTrees().size(), 1u);
    Map::PlantedTree& tree = TreeMade(0);
    glm::vec2 at = glm::vec2(tree.GetNode().WorldPosition());
    EXPECT_NEAR(at.x, -2, 0.2f + 1e-4f);
    ASSERT_TRUE(tree.Record()->hasSpawned());
    // The place chosen at the shop is already in the record, so the tree would return there even
    // if nobody moved it.
    EXPECT_EQ(tree.Record()->mapPosition(), at);
    const char* sprites[] = {"town/topping-4", "town/topping-1", "town/topping-1", "town/topping-4"};
    for (int n = 1; n <= 4; ++n) {
        ASSERT_NE(Pasta(tree, n), nullptr);
        EXPECT_EQ(Pasta(tree, n)->GetComponent<SpriteRenderer>()->GetSprite().name, sprites[n - 1]) << n;
    }

    tree.GetNode().SetWorldPosition({1.5f, -0.5f, 0});  // where the child left it
    // Moving the node alone does not reach the record here; this call saves the place that the
    // next Open has to bring back.
    tree.SavePosition();
    Open();
    Map::PlantedTree& again = TreeMade(0);
    EXPECT_EQ(glm::vec2(again.GetNode().WorldPosition()), glm::vec2(1.5f, -0.5f));
    EXPECT_EQ(Pasta(again, 4)->GetComponent<SpriteRenderer>()->GetSprite().name, "town/topping-4");
    EXPECT_TRUE(problems.empty());
}

TEST_F(Trees, ARecordShortOfPastaIsLoggedAndDressesOnlyThePlacesItHas) {
    // One pasta for four places, followed by a tree with exactly as many as it needs, to show that
    // the short one does not upset the next.
    Make(TreeType::Square3, {PastaType::Pasta1A});
    Make(TreeType::Circle1, {PastaType::Pasta4B, PastaType::Pasta1A});
    Open();
    ASSERT_EQ(Map::PlantNurseryMap::Instance()->PlantedTrees().size(), 2u);
    Map::PlantedTree& shortTree = TreeMade(0);
    EXPECT_TRUE(Pasta(shortTree, 1)->ActiveSelf());
    EXPECT_EQ(Pasta(shortTree, 1)->GetComponent<SpriteRenderer>()->GetSprite().name, "town/topping-1");
    // Places 2 to 4 are switched off instead of standing there without a sprite.
    for (int n = 2; n <= 4; ++n) {
        EXPECT_FALSE(Pasta(shortTree, n)->ActiveSelf()) << n;
    }
    EXPECT_EQ(Pasta(TreeMade(1), 2)->GetComponent<SpriteRenderer>()->GetSprite().name, "town/topping-1")
        << "the next tree is made as usual";
    // Three places lack pasta, yet the message comes once: it is logged for the record, not for
    // each place.
    EXPECT_EQ(std::count(infos.begin(), infos.end(),
                         "tree pasta data not saved correctly, fewer pasta types than pasta places"),
              1);
    EXPECT_TRUE(problems.empty());
}

}  // namespace
