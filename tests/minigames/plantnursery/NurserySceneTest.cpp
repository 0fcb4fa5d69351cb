// The plant nursery from its real scene file and baked art: a whole visit
// with fingers, from the handle to the full crown and the saved tree, for
// every tree a visit of each group can offer.

#include "app/EventManager.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Node.h"
#include "minigames/plantnursery/CrownBase.h"
#include "minigames/plantnursery/CrownPlacesManager.h"
#include "minigames/plantnursery/PastaBase.h"
#include "minigames/plantnursery/PastaCrownspot.h"
#include "minigames/plantnursery/PastaSpawnspot.h"
#include "minigames/plantnursery/PlantNurseryManager.h"
#include "minigames/plantnursery/PlantNurseryTypes.h"
#include "minigames/plantnursery/ReredIro.h"
#include "minigames/plantnursery/TreeBase.h"
#include "minigames/plantnursery/TreesLine.h"
#include "save/DataManager.h"
#include "tests/minigames/kit/KitFixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Tolvo::Tests {

using namespace Engine;
using namespace Minigames::PlantNursery;

namespace {

// A carried pasta rides this far above the finger, so the drags to the crown are let go 150 units
// lower than the place they aim for.
constexpr glm::vec2 pastaRide{0, 150};
const std::string shop = "Nursery";

// Reads the scene from the source tree. A file that cannot be opened gives an empty text rather
// than an error.
std::string RealScene() {
    std::ifstream in(std::string(TOLVO_SOURCE_DIR) + "/assets/plantnursery/PlantNursery.scene.yaml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Plays full visits on the real scene, with positions read from nodes so that drags follow the
// scene's own layout. The sound listener records which note each placed pasta plays.
class NurseryScene : public KitFixture {
protected:
    NurseryScene() {
        static const bool registered = (RegisterPlantNurseryTypes(), true);
        (void)registered;
        // The scene's assets are looked up in the fixture's own folder, so the source folders are
        // linked into it. The atlases are read from the build folder instead.
        for (const char* folder : {"kit", "plantnursery"}) {
            std::filesystem::create_directory_symlink(
                std::filesystem::path(TOLVO_SOURCE_DIR) / "assets" / folder, assets / folder);
        }
        for (const char* atlas : {"app", "kit", "cast", "plantnursery"}) {
            Sprites::LoadAtlas(std::string(TOLVO_BINARY_DIR) + "/assets", atlas);
        }
        OpenSound({"plantnursery/sounds.yaml", "kit/sounds.yaml", "cast/rerediro/sounds.yaml"});
        // Keeps the variations of one sound group only. Each is copied into a string, as a view
        // need not outlive the call.
        heardListener = sound.AddStartListener([this](std::string_view group, std::string_view variation) {
            if (group == "NurseryPlacePasta") {
                pastaNotes.emplace_back(variation);
            }
        });
        DataManager::Use(store, [this](const std::string& message) { problems.push_back(message); });
    }

    // The listener captures this fixture, so it has to go before the fixture's members do.
    ~NurseryScene() override { sound.RemoveStartListener(heardListener); }

    void Open(int seed) {
        FreshRun();
        Random::Seed(static_cast<std::uint64_t>(seed));
        WriteScenes({{"PlantNursery", RealScene()}});
        Start("PlantNursery");
        Run(5);
    }
    // The handle must be held until it is down; letting go is what sets off the next step, and the
    // last wait covers the shelf's way down.
    void PullHandle() {
        Press(CentreOf(shop + "/Handle"));
        Run(0.6);
        Release();
        Run(2.5);
    }
    PlantNurseryManager& Manager() const { return *PlantNurseryManager::Instance(); }
    // Needs a selected crown, so it is used only after the cart has been loaded.
    CrownBase& Crown() const { return *Get<CrownPlacesManager>(shop + "/Crowns").SelectedCrown(); }
    std::vector<std::string> pastaNotes;
    int heardListener = 0;

    PastaSpawnspot& Stack(int i) const {
        return Get<PastaSpawnspot>(fmt::format("{}/Stacks/Stack{}", shop, i));
    }

    /// A whole visit with the first tree on the shelf not yet in `done`; answers its type.
    TreeType Visit(const std::set<TreeType>& done) {
        PullHandle();
        Node* treeNode = nullptr;
        // Walks from spot 3 down to 1 and lets each tree not yet done replace the choice, so the
        // lowest such spot wins. Spot 3's tree is taken even when done, as a fallback: if 3 and 2
        // are done and 1 is new, 1 is chosen; if all are done, 3 stays.
        for (int spot = 3; spot >= 1; --spot) {
            Node* tree = Find(fmt::format("{}/ShelfTrees/Trees/Spot{}/Tree", shop, spot));
            if (tree && (!treeNode || !done.contains(tree->GetComponent<TreeBase>()->TypeOfTree()))) {
                treeNode = tree;
            }
        }
        // A fatal assertion cannot be used in a function that returns a value, so the check is
        // followed by a return by hand.
        EXPECT_NE(treeNode, nullptr);
        if (!treeNode) {
            return TreeType::Circle1;
        }
        const TreeType type = treeNode->GetComponent<TreeBase>()->TypeOfTree();
        Drag(glm::vec2(treeNode->WorldPosition()), ScreenOf(shop + "/ReredIro/TreeCart/Place"));
        EXPECT_EQ(Manager().SelectedTree(), treeNode->GetComponent<TreeBase>());
        Run(12);  // he wheels it out and back with the pasta cart; the handle comes down
        PullHandle();
        const bool isThree = Manager().Rerediro()->IsBringingThreePastasCart();
        const std::string cart = shop + (isThree ? "/ReredIro/ThreeCart" : "/ReredIro/TwoCart");
        for (int place = 1; place <= (isThree ? 3 : 2); ++place) {
            // Picks bags 3 and 6, and 9 as well for the larger cart, so each place gets a
            // different bag from along the shelf.
            Drag(ScreenOf(fmt::format("{}/ShelfPasta/Bags/Spot{}/Bag", shop, place * 3)),
                 ScreenOf(fmt::format("{}/Place{}", cart, place)));
            Run(0.3);
        }
        Run(7);
        EXPECT_EQ(Manager().CurrentStage(), StageNames::Stage3);
        const auto& places = Crown().AllDropspots();
        for (std::size_t place = 0; place < places.size(); ++place) {
            // Takes the stacks in turn: with two stacks, places 0 to 3 use stacks 1, 2, 1, 2, so
            // the crown is filled from all of them.
            PastaSpawnspot& stack = Stack(static_cast<int>(place % (isThree ? 3 : 2)) + 1);
            EXPECT_FALSE(stack.SpawnedPastas().empty());
            if (stack.SpawnedPastas().empty()) {
                break;
            }
            PastaBase* top = stack.SpawnedPastas().back().Get();
            // Cleared before each drag, so the comparison below demands exactly one note for this
            // pasta.
            pastaNotes.clear();
            Drag(glm::vec2(top->GetNode().WorldPosition()),
                 glm::vec2(places[place]->GetNode().WorldPosition()) - pastaRide);
            Run(0.1);
            // The note names the stack the pasta came from, whatever its pasta.
            EXPECT_EQ(pastaNotes, std::vector<std::string>{std::string(Enums::Name(stack.GetSpawnPlace()))});
        }
        EXPECT_TRUE(Crown().AreAllSpotsTaken());
        return type;
    }
};

// Each visit finishes one tree, so twelve trees need at least twelve visits; the limit of 24
// leaves room for visits that offer only trees already done.
TEST_F(NurseryScene, EveryTreeOfEveryGroupCanBeFinishedAndIsSavedWithItsPasta) {
    std::set<TreeType> finished;
    for (int visit = 0; visit < 24 && finished.size() < 12; ++visit) {
        Open(visit + 1);
        finished.insert(Visit(finished));
        ASSERT_TRUE(Find(shop + "/Splash")->ActiveSelf()) << "visit " << visit;
        // The moments that the animations would announce are called by hand in their order, so the
        // test need not wait for them before paying.
        Manager().OnBigSplashHalf();
        Manager().OnCelebrationHalf();
        Manager().OnMachineButtonPressed();
        EventManager::CoinPaymentSucessfull.Raise(true);
        auto& records = DataManager::LoadAllTreesData();
        const auto made =
            std::count_if(records.begin(), records.end(), [](const auto& record) { return record; });
        // The count grows by one with each visit until it reaches ten and then stays there: after
        // the twelfth visit, min(12, 10) is 10.
        EXPECT_EQ(made, std::min(visit + 1, 10));
        EXPECT_EQ(Problems(), "") << "visit " << visit;
    }
    EXPECT_EQ(finished.size(), 12u) << "the groups in turn offer every tree";
}

}  // namespace Tolvo::Tests
