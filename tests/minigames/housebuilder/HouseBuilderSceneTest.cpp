// The house builder from its real scene file, templates and baked art: the
// cards that come, pulse in turn and are chosen once; every silhouette's
// points on their cells; the building song with the radio; the blocks'
// touch pads on the train; and blocks let go about where they belong.

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "minigames/housebuilder/BlockGridArea.h"
#include "minigames/housebuilder/Building.h"
#include "minigames/housebuilder/BuildingHolderspot.h"
#include "minigames/housebuilder/BuildingManager.h"
#include "minigames/housebuilder/BuildingSilhouette.h"
#include "minigames/housebuilder/HouseBlock.h"
#include "minigames/housebuilder/HouseBlockGridspot.h"
#include "minigames/housebuilder/HouseBlockSpawnspot.h"
#include "minigames/housebuilder/HouseBlocksManager.h"
#include "minigames/housebuilder/HouseBuilderManager.h"
#include "minigames/housebuilder/HouseBuilderTypes.h"
#include "minigames/kit/MusicPlayer.h"
#include "tests/minigames/kit/ShopFixture.h"

#include <set>

namespace Tolvo::Tests {

using namespace Engine;
using namespace Minigames::HouseBuilder;

namespace {

const std::string wagons = "Shop/Train/Rolling/Window/Wagons";
/// A cell's side on the grown stage, in screen units.
constexpr float grownCell = 80;
/// A small finger's width, in canvas units: 112 pixels of a 1280x960 window.
constexpr float smallFinger = 180;

}  // namespace

// Fixture that runs the real scene and drives it by finger. A test opens the shop on a seed, waits
// about two seconds for the cards to settle, lays one on the holder with Choose, and only then can
// it reach blocks with OnTrain and DropBlock, because the wagons are filled and the grid's
// colliders switched on after a card is chosen.
class HouseBuilderScene : public ShopFixture {
protected:
    HouseBuilderScene()
        : ShopFixture("housebuilder", "HouseBuilder.scene.yaml",
                      {"app", "kit", "cast", "houses", "housebuilder"},
                      {"kit/sounds.yaml", "housebuilder/sounds.yaml", "cast/vazoz/sounds.yaml"}) {
        // A static local is set up once per process, so the component types are registered a
        // single time however many tests build this fixture; the comma expression merely gives the
        // call a value to store.
        static const bool registered = (RegisterHouseBuilderTypes(), true);
        (void)registered;
    }

    /// Opens the shop on a seed; the cards are on their way in when it returns.
    void OpenShop(int seed) {
        // What the last shop left behind is cleared first, since some tests open the shop several
        // times and the sound counts must start from nothing. The seed has to be set before Start,
        // so that the choices made while the scene wakes follow from it and a failing seed can be
        // run again.
        FreshRun();
        heard.clear();
        Random::Seed(static_cast<std::uint64_t>(seed));
        WriteScenes({{"HouseBuilder", RealScene()}});
        Start("HouseBuilder");
        Frame();
    }
    // Fetched anew on each call, so a test that reopens the shop gets the running scene's manager.
    // It may be used only after OpenShop.
    HouseBuilderManager& Shop() const { return *HouseBuilderManager::Instance(); }
    Building& Card(BuildingDifficulty difficulty) const {
        // The difficulty's numeric value is the index, so the manager's list must keep the order
        // of the enum.
        return *Shop().Buildings()->Buildings()[static_cast<std::size_t>(difficulty)];
    }
    BlockGridArea& Grid() const { return *Shop().Grid(); }
    // Halfway between two opposite corners, which is the middle of the rectangle wherever its
    // pivot lies. WorldPosition would give the pivot instead.
    static glm::vec2 CentreOfNode(const Node& node) {
        auto corners = node.WorldCorners();
        return (glm::vec2(corners[0]) + glm::vec2(corners[2])) / 2.0f;
    }
    /// Lays a card on the holder and waits until the train has run its wagons past.
    void Choose(BuildingDifficulty difficulty) {
        // The ASSERT below leaves only this helper when it fails; the test that called it carries
        // on, so later failures may be mere consequences of the train not arriving.
        Drag(CentreOfNode(Card(difficulty).GetNode()), CentreOfNode(Shop().Buildings()->Holder()->GetNode()));
        ASSERT_TRUE(
            RunUntil([&] { return Find(wagons)->GetComponent<HouseBlocksManager>()->HasArrived(); }, 12));
        // Arrival is only the start: the wagons still roll past, and a block picked up before they
        // rest would slide away from the point computed for it.
        Run(5.5);
    }
    void Tap(const std::string& path) {
        Press(CentreOf(path));
        Release();
        Frame();
    }
    /// The top copy waiting on a wagon, with its wagon slid to the screen's middle.
    HouseBlock& OnTrain(int wagon) {
        // The row is moved by the gap between the wagon and the screen's middle: a wagon 300 to
        // the right of it shifts the whole row 300 to the left. Only x changes, so the wagons keep
        // their height. The block is the last in the wagon's list, which is the copy on top.
        auto& place = Get<HouseBlockSpawnspot>(wagons + "/Wagon" + std::to_string(wagon));
        Node& row = *Find(wagons);
        row.SetAnchoredPosition(row.AnchoredPosition() +
                                glm::vec2(middle.x - CentreOfNode(place.GetNode()).x, 0));
        Run(0.2);
        return *place.SpawnedBlocks().back();
    }
    /// Pulls a block up off its wagon and lets it go with its hover probe,
    /// under the finger, at `to`.
    void DropBlock(HouseBlock& block, glm::vec2 to) {
        // The finger goes straight up for 240 before it heads for the target, because a sideways
        // start could be read as sliding the train. The halfway stop gives the drag another step
        // between the wagon and the grid, and the run after the release lets the block settle.
        glm::vec2 from = CentreOfNode(block.GetNode());
        Press(from);
        MoveTo(from + glm::vec2(0, 120));
        MoveTo(from + glm::vec2(0, 240));
        MoveTo((from + to) / 2.0f);
        MoveTo(to);
        Release();
        Run(0.3);
    }
    // Counts the cells that name this very block as their piece, by address, over the full grid of
    // 12 by 12. A cell left behind by an earlier placing is counted too, which is how the tests
    // notice one.
    int CellsHolding(const HouseBlock& block) const {
        int holding = 0;
        for (int column = 0; column < 12; ++column) {
            for (int row = 0; row < 12; ++row) {
                holding += Grid().Cell(column, row)->PlacedPiece() == &block ? 1 : 0;
            }
        }
        return holding;
    }
};

// The clock matters here: the cards are ready at about 2.1 seconds, the first card's pulse peaks
// near 3, and the second card's near 5.
TEST_F(HouseBuilderScene, TheCardsComeUntouchablePulseInTurnAndOneLetGoBesideTheHolderGoesBackToRest) {
    OpenShop(3);
    const BuildingDifficulty all[] = {BuildingDifficulty::Easy, BuildingDifficulty::Hard,
                                      BuildingDifficulty::Free};
    for (BuildingDifficulty difficulty : all) {
        EXPECT_FALSE(Card(difficulty).IsInteractive()) << "no card is touched while they slide in";
    }
    Run(2.1);
    for (BuildingDifficulty difficulty : all) {
        EXPECT_TRUE(Card(difficulty).IsInteractive());
    }
    EXPECT_TRUE(Shop().Buildings()->IsPulsing());
    EXPECT_TRUE(Shop().Buildings()->Holder()->IsPulsing());
    // Each card grows for a second and shrinks for a second, in turn.
    Run(0.9);
    // Cards rest at a scale of 0.5, so 0.54 can be reached only in the upper part of a pulse,
    // while the next card must still be at rest.
    EXPECT_GT(Card(BuildingDifficulty::Easy).GetNode().LocalScale().x, 0.54f);
    EXPECT_NEAR(Card(BuildingDifficulty::Hard).GetNode().LocalScale().x, 0.5f, 1e-3f);
    // Two seconds are one card's whole pulse, up and down, so the same moment is met again one
    // card later.
    Run(2);
    EXPECT_GT(Card(BuildingDifficulty::Hard).GetNode().LocalScale().x, 0.54f);
    EXPECT_LT(Card(BuildingDifficulty::Easy).GetNode().LocalScale().x, 0.51f);

    Building& hard = Card(BuildingDifficulty::Hard);
    glm::vec2 home = CentreOfNode(hard.GetNode());
    // Let go 260 above its place, away from the holder, the card must travel home by itself, and
    // 1.2 seconds are allowed for it.
    Drag(home, home + glm::vec2(0, 260));
    Run(1.2);
    EXPECT_LT(glm::length(CentreOfNode(hard.GetNode()) - home), 1.0f) << "back on its place";
    EXPECT_NEAR(hard.GetNode().LocalScale().x, 0.5f, 1e-3f);
    EXPECT_FALSE(Shop().Buildings()->IsPulsing()) << "no card pulses any more";
    // Waits as long as a whole pulse and then looks at the card that has not been seen pulsing, in
    // case the round had only paused.
    Run(2);
    EXPECT_NEAR(Card(BuildingDifficulty::Free).GetNode().LocalScale().x, 0.5f, 1e-3f);
    EXPECT_EQ(Shop().SelectedBuilding(), nullptr);
    EXPECT_TRUE(problems.empty()) << Problems();
}

TEST_F(HouseBuilderScene, ACardOnTheHolderIsChosenForTheVisitAndTheStageGrowsOverTheLitGrid) {
    OpenShop(5);
    Run(2.1);
    // Kept from before the choice, so the later checks compare with the same card and not with
    // whatever is looked up afterwards.
    Building& chosen = Card(BuildingDifficulty::Hard);
    Choose(BuildingDifficulty::Hard);
    EXPECT_EQ(Shop().SelectedBuilding(), &chosen);
    for (BuildingDifficulty difficulty :
         {BuildingDifficulty::Easy, BuildingDifficulty::Hard, BuildingDifficulty::Free}) {
        EXPECT_FALSE(Card(difficulty).IsInteractive()) << "the cards stay untouchable";
    }
    EXPECT_EQ(Shop().Buildings()->Holder()->GetDropspotCollider2D()->Layer(), 0)
        << "the holder no longer answers the probes for the cells";
    EXPECT_FALSE(Shop().Buildings()->Holder()->IsPulsing());
    // The stage doubles in size, which is why a cell measures 80 in the block tests below.
    EXPECT_NEAR(Find("Shop/Stage")->LocalScale().x, 2, 1e-3f);
    EXPECT_TRUE(Find("Shop/Train")->ActiveSelf());
    EXPECT_TRUE(Grid().Cell(0, 0)->GetDropspotCollider2D()->Enabled());
    EXPECT_FALSE(Find("Shop/Stage/Counter")->ActiveSelf()) << "the dots are the free card's";
    EXPECT_EQ(Heard("HouseBuilderCardPlaced"), 1);
    EXPECT_EQ(Heard("HouseBuilderTrain"), 1);
    // Another card let go on the holder is not taken.
    Building& free = Card(BuildingDifficulty::Free);
    glm::vec2 at = CentreOfNode(free.GetNode());
    Drag(at, CentreOfNode(Shop().Buildings()->Holder()->GetNode()));
    Run(0.5);
    EXPECT_EQ(Shop().SelectedBuilding(), &chosen);
    EXPECT_TRUE(problems.empty()) << Problems();
}

TEST_F(HouseBuilderScene, EverySilhouettesPointsFallOnTheirCellsAndTwoVisitsMayDiffer) {
    std::set<std::string> seen;
    // Which silhouettes come depends on the seed, so seeds are tried until all eight names have
    // been seen; the limit of 60 ends the search if one never comes.
    for (int seed = 1; seed <= 60 && seen.size() < 8; ++seed) {
        OpenShop(seed);
        Run(2.1);
        // Free stands for "nothing new on this seed". When both silhouettes are new the hard one
        // wins, being looked at last, and the easy one waits for another seed.
        BuildingDifficulty difficulty = BuildingDifficulty::Free;
        for (BuildingDifficulty silhouette : {BuildingDifficulty::Easy, BuildingDifficulty::Hard}) {
            if (!seen.contains(Card(silhouette).GetNode().Name())) {
                difficulty = silhouette;
            }
        }
        if (difficulty == BuildingDifficulty::Free) {
            continue;
        }
        // A cast to a reference throws if the card is no silhouette, so a wrong card cannot slip
        // through as a null pointer.
        auto& card = dynamic_cast<BuildingSilhouette&>(Card(difficulty));
        std::string name = card.GetNode().Name();
        seen.insert(name);
        Choose(difficulty);
        std::set<HouseBlockGridspot*> marked;
        for (int column = 0; column < 12; ++column) {
            for (int row = 0; row < 12; ++row) {
                if (HouseBlockGridspot* cell = Grid().Cell(column, row); cell->IsSilhouettespot()) {
                    marked.insert(cell);
                }
            }
        }
        // Seven distinct cells: two points falling on the same cell would leave fewer in the set.
        ASSERT_EQ(marked.size(), 7u) << name << ": " << Problems();
        for (const auto& entry : card.AllBlocksPositions()) {
            glm::vec2 point = glm::vec2(entry.raycast->WorldPosition());
            // A quarter of a cell is 20 units, while neighbouring middles are 80 apart, so at most
            // one cell can match a point.
            auto found = std::find_if(marked.begin(), marked.end(), [&](HouseBlockGridspot* cell) {
                return glm::length(glm::vec2(cell->GetNode().WorldPosition()) - point) < grownCell / 4;
            });
            // Must be an ASSERT, since the next lines read through the iterator.
            ASSERT_NE(found, marked.end()) << name << ": a point lies off its cell's middle";
            EXPECT_EQ((*found)->BlockGroup(), entry.group) << name;
            EXPECT_NE((*found)->DragoverImage(), nullptr) << name;
        }
        EXPECT_TRUE(problems.empty()) << name << ": " << Problems();
    }
    EXPECT_EQ(seen.size(), 8u) << "the four easy and the four hard silhouettes all come";
}

TEST_F(HouseBuilderScene, WithTheRadioOnWhenACardIsLaidTheRadioPlaysOnAndOffItGivesTheBuildingSong) {
    std::vector<std::string> songs;
    // The listener writes into the local list by reference, so it is removed before the test ends.
    int listener = sound.AddSongListener([&](std::string_view song) { songs.emplace_back(song); });
    OpenShop(2);
    Run(2.1);
    Tap("Shop/Radio/Button");
    ASSERT_TRUE(Get<Minigames::MusicPlayer>("Shop/Radio").IsMusicPlaying());
    EXPECT_EQ(songs.back(), "RadioOn");
    // Emptied after the radio's own song, so whatever appears next was caused by laying the card.
    songs.clear();
    Choose(BuildingDifficulty::Free);
    // The message is built only when the check fails, and then the list has a first song to name.
    EXPECT_TRUE(songs.empty()) << "the radio's song was changed to " << songs.front();
    Tap("Shop/Radio/Button");
    ASSERT_EQ(songs.size(), 1u);
    EXPECT_EQ(songs.back(), "Building") << "off, the radio gives back the building song";
    // With the radio off all along, the card brings the building song.
    OpenShop(2);
    Run(2.1);
    songs.clear();
    Choose(BuildingDifficulty::Easy);
    ASSERT_FALSE(songs.empty());
    EXPECT_EQ(songs.front(), "Building");
    sound.RemoveSongListener(listener);
    EXPECT_TRUE(problems.empty()) << Problems();
}

TEST_F(HouseBuilderScene, EveryBlockWaitingOnTheTrainTakesAPressAcrossASmallFinger) {
    OpenShop(4);
    Run(2.1);
    Choose(BuildingDifficulty::Free);
    // A square, an upright and a lying plank, the two roofs and a dome.
    for (int wagon : {1, 7, 12, 17, 21, 25}) {
        HouseBlock& block = OnTrain(wagon);
        glm::vec2 centre = CentreOfNode(block.GetNode());
        // Two units inside the edge: 180 / 2 - 2 = 88 from the middle, so rounding cannot push a
        // press just outside the pad.
        const float reach = smallFinger / 2 - 2;
        for (glm::vec2 edge :
             {glm::vec2(-reach, 0), glm::vec2(reach, 0), glm::vec2(0, reach), glm::vec2(0, -reach)}) {
            Press(centre + edge);
            Run(0.4);
            // A block that took the press has grown to about full size after 0.4 seconds; that is
            // the sign of a hit used here.
            EXPECT_GT(block.GetNode().LocalScale().x, 0.99f) << "wagon " << wagon << ": a press " << edge.x
                                                             << " " << edge.y << " from its middle missed it";
            Release();
            Run(0.4);
            EXPECT_FALSE(block.IsOnDropspot());
        }
        // Its pad ends before the next wagon's begins.
        auto padOf = [&](int onWagon) {
            auto& place = Get<HouseBlockSpawnspot>(wagons + "/Wagon" + std::to_string(onWagon));
            return place.SpawnedBlocks().back()->GetNode().FindChild("Hover/TouchPad")->WorldCorners();
        };
        EXPECT_LT(padOf(wagon)[2].x, padOf(wagon + 1)[0].x)
            << "wagon " << wagon << "'s pad overlaps the next";
    }
    // Covers all 24 presses above, four on each of six wagons.
    EXPECT_EQ(Heard("VazozWrong"), 0) << "a press without a drag is no mistake";
    EXPECT_TRUE(problems.empty()) << Problems();
}

TEST_F(HouseBuilderScene, ABlockLetGoAboutWhereItBelongsLandsThere) {
    OpenShop(4);
    Run(2.1);
    Choose(BuildingDifficulty::Free);
    HouseBlockGridspot& target = *Grid().Cell(4, 4);
    glm::vec2 exact = glm::vec2(target.GetNode().WorldPosition());
    // Up to nearly half a cell off, every way.
    const float off = grownCell * 0.45f;
    const glm::vec2 offsets[] = {{0, 0},     {off, 0},    {-off, 0},   {0, off},    {0, -off},
                                 {off, off}, {-off, off}, {off, -off}, {-off, -off}};
    for (int wagon : {1, 7, 12, 17, 21, 25}) {
        for (glm::vec2 offset : offsets) {
            // Looked up again in each round, as the block used before has left the wagon and
            // another copy may be on top.
            HouseBlock& block = OnTrain(wagon);
            DropBlock(block, exact + offset);
            ASSERT_TRUE(block.IsOnDropspot())
                << "wagon " << wagon << " let go " << offset.x << " " << offset.y << " off: " << Problems();
            EXPECT_EQ(target.PlacedPiece(), &block);
            // The list of probe points has one entry more than the block has cells, hence the
            // minus one. Both a missed cell and a cell too many fail here.
            EXPECT_EQ(CellsHolding(block), static_cast<int>(block.RaycastPoints().size()) - 1)
                << "wagon " << wagon << " covers a cell for each probe";
            // Lifted off the grid and let go as far off two cells along, then
            // taken off beside the grid.
            HouseBlockGridspot& along = *Grid().Cell(6, 4);
            glm::vec2 from = glm::vec2(block.GetNode().WorldPosition());
            Drag(from, glm::vec2(along.GetNode().WorldPosition()) + offset);
            Run(0.3);
            ASSERT_EQ(along.PlacedPiece(), &block) << "wagon " << wagon;
            EXPECT_EQ(CellsHolding(block), static_cast<int>(block.RaycastPoints().size()) - 1)
                << "wagon " << wagon << " lifted off the grid covers a cell for each probe";
            // Ends the round with the grid empty, which the next offset needs because it aims at
            // the same target cell.
            Drag(glm::vec2(block.GetNode().WorldPosition()), {200, 1300});
            Run(0.5);
            ASSERT_FALSE(block.IsOnDropspot());
            ASSERT_EQ(Grid().GetBlocksCount(), 0);
        }
    }
    EXPECT_TRUE(problems.empty()) << Problems();
}

}  // namespace Tolvo::Tests
