// The house builder's grid and blocks on a small canvas: a grid of 4 by 4
// cells of 40, a silhouette card that asks for a square on the first cell,
// the free card, and a shelf of wagons with squares of 2 by 2 cells, a lying
// plank of 2 by 1 and single cells; Vazoz watches.

#include "app/EventManager.h"
#include "engine/motion/SkeletonPlayer.h"
#include "engine/scene/Node.h"
#include "minigames/housebuilder/BlockGridArea.h"
#include "minigames/housebuilder/Building.h"
#include "minigames/housebuilder/BuildingFree.h"
#include "minigames/housebuilder/BuildingHolderspot.h"
#include "minigames/housebuilder/BuildingManager.h"
#include "minigames/housebuilder/BuildingSilhouette.h"
#include "minigames/housebuilder/BuildingSpawnspot.h"
#include "minigames/housebuilder/HouseBlock.h"
#include "minigames/housebuilder/HouseBlockGridspot.h"
#include "minigames/housebuilder/HouseBlockSpawnspot.h"
#include "minigames/housebuilder/HouseBlocksManager.h"
#include "minigames/housebuilder/HouseBuilderManager.h"
#include "minigames/housebuilder/HouseBuilderTypes.h"
#include "minigames/housebuilder/Vazoz.h"
#include "save/DataManager.h"
#include "save/StoreCall.h"
#include "tests/minigames/kit/KitFixture.h"

#include <fmt/format.h>

namespace Tolvo::Tests {

using namespace Engine;
using namespace Minigames::HouseBuilder;

namespace {

// Builds eight blocks of one cell, one more than a house takes, so a test can still offer a block
// to a full grid. Each has its own type, which lets the saved order be read back. The leading
// spaces must match the depth of the Singles wagon's children in the YAML below, and doubled
// braces come out of the formatter as single ones.
std::string Singles() {
    std::string nodes;
    for (int i = 1; i <= 8; ++i) {
        nodes += fmt::format(
            "                  - {{name: One{}, size: [40, 40], Image: {{}}, HouseBlock: {{typeOf: Type{}, "
            "groupOf: Square}}, "
            "children: [{{name: Hover, size: [0, 0]}}]}}\n",
            i, i);
    }
    return nodes;
}

// The numbers fit together: four cells of 40 make the grid's 160, so the first cell's middle lies
// at -80 + 20 = -60. A square of 80 with its pivot at a quarter has the pivot 20 in from its lower
// left corner, the middle of its lower left cell, and the plank's pivot does the same. Placing a
// block's pivot on a cell therefore places its Hover probe there too.
std::string ShopNodes() {
    // The silhouette's single point lies at -60, -60, on cell 0 0, and its Lit image starts with
    // no alpha so that lighting it shows. Vazoz's idle, touch, cheer and frown each have a
    // different animation, and the cheer has just one to choose from, so a test can tell his mood
    // from the name that plays.
    return R"(      - name: Grid
        size: [160, 160]
        BlockGridArea:
          width: 4
          height: 4
          template: ./Cell
          counterImage: Canvas/Counter
          dots: [Canvas/Counter/D1, Canvas/Counter/D2, Canvas/Counter/D3, Canvas/Counter/D4, Canvas/Counter/D5, Canvas/Counter/D6, Canvas/Counter/D7]
          blueColor: "#0000ffff"
          greenColor: "#00ff00ff"
        children:
          - {name: Cell, at: [-60, -60], size: [40, 40], BoxCollider2D: {size: [40, 40], layer: Dropspot, enabled: false}, HouseBlockGridspot: {}}
      - name: Counter
        active: false
        children:
          - {name: "D${n}", at: [-800, 0], size: [20, 20], Image: {color: "#0000ffff", raycastTarget: false}, each: [{n: 1}, {n: 2}, {n: 3}, {n: 4}, {n: 5}, {n: 6}, {n: 7}]}
      - name: Silhouette
        size: [160, 160]
        BuildingSilhouette:
          allBlocksPositions: [{group: Square, raycast: ./B1}]
        children:
          - {name: B1, at: [-60, -60], size: [0, 0], children: [{name: Lit, Image: {color: "#ffffff00", raycastTarget: false}}]}
      - {name: Free, at: [700, 500], size: [100, 100], BuildingFree: {}}
      - name: Shelf
        at: [0, -500]
        size: [1800, 300]
        Image: {}
        ScrollRect: {content: Canvas/Shelf/Row, vertical: false, movementType: Unrestricted}
        ShelfMover: {}
        children:
          - name: Row
            size: [1800, 300]
            children:
              - name: Squares
                at: [-600, 0]
                HouseBlockSpawnspot: {}
                children:
                  - name: Square
                    size: [80, 80]
                    pivot: [0.25, 0.25]
                    Image: {}
                    HouseBlock: {typeOf: Type1, groupOf: Square}
                    children:
                      - {name: Hover, at: [-20, -20], size: [0, 0]}
                      - {name: Cell2, at: [20, -20], size: [0, 0]}
                      - {name: Cell3, at: [-20, 20], size: [0, 0]}
                      - {name: Cell4, at: [20, 20], size: [0, 0]}
              - name: Planks
                at: [-200, 0]
                HouseBlockSpawnspot: {}
                children:
                  - name: Plank
                    size: [80, 40]
                    pivot: [0.25, 0.5]
                    Image: {}
                    HouseBlock: {typeOf: Type12, groupOf: RectangleHorizontal}
                    children:
                      - {name: Hover, at: [-20, 0], size: [0, 0]}
                      - {name: Cell2, at: [20, 0], size: [0, 0]}
              - name: Singles
                at: [300, 0]
                HouseBlockSpawnspot: {}
                children:
)" + Singles() +
           R"(      - name: Vazoz
        at: [-700, 200]
        size: [300, 400]
        SkeletonGraphic: {character: cast/vazoz, animation: idle}
        Vazoz: {idleAnimation: idle, touchAnimation: tap-happy, happyAnimations: [cheer], wrongAnimation: puzzled,
                happyEndAnimations: [tap-jump, dance], VazozHappy: VazozHappy, VazozWrong: VazozWrong,
                VazozTouch: VazozTouch}
      - name: TillButton
        at: [700, -200]
        active: false
        children: [{name: Button, size: [100, 100], Image: {}, Button: {interactable: false}}]
      - {name: Till, active: false}
      - {name: Music, ShopMusic: {playlist: HouseBuilderMusic}}
      - name: Conductor
        HouseBuilderManager:
          vazoz: Canvas/Vazoz
          cashMachine: Canvas/TillButton
          cashMachinePanel: Canvas/Till
          PartPlacement: HouseBuilderBlockPlaced
)";
}

}  // namespace

// Fixture for the rules of the grid, without the train's ride or the cards' slide: SetUp fills the
// wagons by hand and Choose goes straight to the manager. Tests then take the top block of a
// wagon, drop it by its pivot and read the cells, the counter and Vazoz's animation. A card must
// be chosen before a drop can land, as the cells' colliders are off until then.
class HouseBuilderGrid : public KitFixture {
protected:
    HouseBuilderGrid() {
        // Registers the types once for the whole process, however many tests build the fixture.
        static const bool registered = (RegisterHouseBuilderTypes(), true);
        (void)registered;
    }
    void SetUp() override {
        // The records go to this test's own store.
        StoreCall::Use(store, [this](const std::string& message) { problems.push_back(message); });
        OpenSound({"housebuilder/sounds.yaml", "cast/vazoz/sounds.yaml"});
        StartCanvas(ShopNodes());
        // The wagons are handed their blocks, as the train does when it fills them.
        for (const char* wagon : {"Squares", "Planks", "Singles"}) {
            auto& place = Get<HouseBlockSpawnspot>(std::string("Canvas/Shelf/Row/") + wagon);
            // Blocks are handed over in the order they are found, and the last one handed over is
            // on top. For Singles that is One8, so the copies come off as Type8, Type7 and so on.
            for (HouseBlock* block : place.GetNode().GetComponentsInChildren<HouseBlock>()) {
                place.SpawnBlock(*block);
            }
        }
        Run(0.1);
    }
    /// Chooses a card, as the holder does, with the grid's cells switched on.
    void Choose(const std::string& card) {
        // The manager must know the card first; a silhouette then marks its cells with the shapes
        // they accept. The free card has no such component and skips that step, leaving its cells
        // open to any shape.
        Shop().OnBuildingSelected(Get<Building>("Canvas/" + card));
        if (auto* silhouette = Find("Canvas/" + card)->GetComponent<BuildingSilhouette>()) {
            silhouette->MarkAllDropspotsGroups();
        }
        Frame();
    }
    HouseBuilderManager& Shop() const { return *HouseBuilderManager::Instance(); }
    BlockGridArea& Grid() const { return Get<BlockGridArea>("Canvas/Grid"); }
    HouseBlockGridspot& Cell(int column, int row) const { return *Grid().Cell(column, row); }
    // The middle of a cell on the screen, with rows counted upwards: column 2, row 0 gives -60 +
    // 80 = 20 across and -60 up, measured from the canvas's middle.
    static glm::vec2 CellAt(int column, int row) {
        return middle + glm::vec2(-60 + 40 * column, -60 + 40 * row);
    }
    /// The block on top of a wagon.
    HouseBlock& Top(const std::string& wagon) const {
        return *Get<HouseBlockSpawnspot>("Canvas/Shelf/Row/" + wagon).SpawnedBlocks().back();
    }
    /// Pulls a block up off its wagon and lets it go with its pivot at `to`.
    void DropBlock(HouseBlock& block, glm::vec2 to) {
        // The press is on the pivot, so the block hangs from the finger by its pivot and needs no
        // offset at the end. The two moves straight up lift it off the shelf; a sideways start
        // would slide the row instead.
        glm::vec2 from = glm::vec2(block.GetNode().WorldPosition());
        Press(from);
        MoveTo(from + glm::vec2(0, 60));
        MoveTo(from + glm::vec2(0, 140));
        MoveTo(to);
        Release();
        Run(0.1);
    }
    // The name of the animation Vazoz is playing, by which the tests read his reaction.
    std::string Playing() const { return Get<SkeletonPlayer>("Canvas/Vazoz").CurrentName(); }
};

TEST_F(HouseBuilderGrid, TheGridIsMadeOfTwelveByTwelveNamedCellsWithTheirCollidersOffUntilACardIsChosen) {
    // The name gives the column first and then the row.
    EXPECT_EQ(Cell(3, 2).GetNode().Name(), "Tile 3 2");
    // The template cell itself stays switched off; the grid's cells are separate nodes.
    EXPECT_FALSE(Find("Canvas/Grid/Cell")->ActiveSelf());
    EXPECT_FALSE(Cell(0, 0).GetDropspotCollider2D()->Enabled());
    Choose("Free");
    EXPECT_TRUE(Cell(0, 0).GetDropspotCollider2D()->Enabled());
    EXPECT_TRUE(Find("Canvas/Counter")->ActiveSelf());
}

TEST_F(HouseBuilderGrid, WithTheFreeCardASquareCoversItsFourCellsAndLiftedFreesThemAll) {
    Choose("Free");
    HouseBlock& square = Top("Squares");
    // The pivot's cell is the lower left of the four, so the square reaches one column right and
    // one row up from 1 1.
    DropBlock(square, CellAt(1, 1));
    ASSERT_TRUE(square.IsOnDropspot()) << Problems();
    for (auto [c, r] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}}) {
        EXPECT_EQ(Cell(c, r).PlacedPiece(), &square) << c << " " << r;
    }
    // The dots' green has no blue in it and their blue no green, so a single channel is enough to
    // tell them apart.
    EXPECT_EQ(Get<Image>("Canvas/Counter/D1").GetColor().g, 1) << "the first dot is green";
    // Lifted and put again on other cells: the old ones are all free, and
    // the dot is blue again while it is lifted.
    glm::vec2 at = glm::vec2(square.GetNode().WorldPosition());
    Press(at);
    // Checked with the finger still down: the cells must be free as soon as the block is lifted,
    // or it would be blocked by itself when put back on an overlapping place.
    MoveTo(at + glm::vec2(30, 30));
    EXPECT_FALSE(Cell(2, 2).IsPiecePlaced());
    EXPECT_EQ(Get<Image>("Canvas/Counter/D1").GetColor().b, 1);
    MoveTo(CellAt(2, 0));
    Release();
    // From 2 0 the square covers columns 2 and 3 of rows 0 and 1. Cell 2 1 belongs to both places,
    // so only the old cells of column 1 are expected to be empty.
    for (auto [c, r] : {std::pair{1, 1}, {1, 2}}) {
        EXPECT_FALSE(Cell(c, r).IsPiecePlaced()) << c << " " << r;
    }
    EXPECT_EQ(Cell(3, 1).PlacedPiece(), &square);
    // Putting the same block down twice still counts as one.
    EXPECT_EQ(Grid().GetBlocksCount(), 1);
}

TEST_F(HouseBuilderGrid, ABlockWithAProbeOffTheGridGoesBackAndVazozFrowns) {
    Choose("Free");
    HouseBlock& square = Top("Squares");
    // Row 3 and column 3 are the last, so only the Hover probe finds a cell and the other three
    // hang over the edge.
    DropBlock(square, CellAt(3, 3));
    EXPECT_FALSE(square.IsOnDropspot());
    EXPECT_EQ(square.SpawnPlace()->SpawnedBlocks().back().Get(), &square);
    // The one cell that was found must not be taken either: a block is placed whole or not at all.
    EXPECT_FALSE(Cell(3, 3).IsPiecePlaced());
    EXPECT_EQ(Playing(), "puzzled");
}

TEST_F(HouseBuilderGrid, UnderASilhouetteOnlyTheOutlinesShapeTakesItsCellAndARefusalLeavesNoRecord) {
    Choose("Silhouette");
    HouseBlock& plank = Top("Planks");
    // The outline at 0 0 asks for the Square group and the plank is of another, although its two
    // cells are empty.
    DropBlock(plank, CellAt(0, 0));
    EXPECT_FALSE(plank.IsOnDropspot()) << "a lying plank on a square's outline";
    EXPECT_FALSE(Cell(1, 0).IsPiecePlaced());
    // The refused block must forget the cells it tried, as the second drop at the end of this test
    // depends on it.
    EXPECT_TRUE(plank.AllDropspots().empty());
    HouseBlock& square = Top("Squares");
    DropBlock(square, CellAt(0, 0));
    ASSERT_TRUE(square.IsOnDropspot());
    EXPECT_EQ(Get<Image>("Canvas/Silhouette/B1/Lit").GetColor().a, 1)
        << "the outline stays lit under its block";
    // The refused plank, lifted again and let go on no outline, leaves the
    // square's cells taken.
    DropBlock(plank, CellAt(2, 3));
    // Cell 1 0 was under the plank in its refused try and now belongs to the square. Had the plank
    // kept a record of it, lifting the plank again could free a cell that it does not hold.
    EXPECT_EQ(Cell(1, 0).PlacedPiece(), &square);
    EXPECT_EQ(Cell(1, 1).PlacedPiece(), &square);
}

// The counterpart to the silhouette's refusal: same block, same cell, another card, which shows
// that the outline and not the grid turned the plank away.
TEST_F(HouseBuilderGrid, TheSameDropIsTakenWithTheFreeCard) {
    Choose("Free");
    HouseBlock& plank = Top("Planks");
    DropBlock(plank, CellAt(0, 0));
    EXPECT_TRUE(plank.IsOnDropspot());
}

TEST_F(HouseBuilderGrid, SevenBlocksFillTheGridAndTheSavedHouseListsThemInPlacingOrderInHundreds) {
    Choose("Free");
    // Fills row 0 from left to right and then three cells of row 1: the fifth block, i = 4, goes
    // to 0 1 and the seventh, i = 6, to 2 1.
    for (int i = 0; i < 7; ++i) {
        DropBlock(Top("Singles"), CellAt(i % 4, i / 4));
    }
    ASSERT_EQ(Grid().GetBlocksCount(), 7) << Problems();
    EXPECT_TRUE(Shop().IsMaxNumberOfBlocksReached());
    HouseBlock& eighth = Top("Singles");
    // Cell 3 3 is empty, so the number of blocks is the only reason for the refusal.
    DropBlock(eighth, CellAt(3, 3));
    EXPECT_FALSE(eighth.IsOnDropspot()) << "an eighth block goes back to the train";
    EXPECT_FALSE(Grid().PlacedBlocks().front()->IsInteractive()) << "the seventh block locks the house";
    // The blocks are made the grid's children before their positions are read, so that these are
    // measured from the grid's middle.
    Grid().ChangeParentToGrid();
    auto positions = Grid().GetBlocksPositions();
    ASSERT_EQ(positions.size(), 7u);
    // Positions are in hundreds of units: the first cell's -60 becomes -0.6. The seventh block, on
    // cell 2 1, is at 20 and -20, which gives 0.2 and -0.2.
    EXPECT_NEAR(positions[0].x, -0.6f, 1e-4f);
    EXPECT_NEAR(positions[0].y, -0.6f, 1e-4f);
    EXPECT_NEAR(positions[6].x, 0.2f, 1e-4f);
    EXPECT_NEAR(positions[6].y, -0.2f, 1e-4f);
    // Type8 came off first, so the seventh, at index 6, is 8 - 6 = 2.
    EXPECT_EQ(Grid().GetBlocksTypes()[6], HouseBlockType::Type2) << "copies come off the wagon from the top";
}

TEST_F(HouseBuilderGrid, OnceTheTillIsOpenTheHouseStaysLockedAndIsSavedOnce) {
    Choose("Free");
    for (int i = 0; i < 7; ++i) {
        DropBlock(Top("Singles"), CellAt(i % 4, i / 4));
    }
    // Called directly in place of waiting for the splash; its end is what brings up the till's
    // button.
    Shop().OnSmallSplashEnd();
    ASSERT_TRUE(Find("Canvas/TillButton")->ActiveSelf());
    // Runs the button's click handlers without a pointer, so the test does not depend on where the
    // button lies or what covers it.
    Shop().CashMachineButton()->OnClick().Invoke();
    EXPECT_TRUE(Find("Canvas/Till")->ActiveSelf());
    EXPECT_FALSE(Find("Canvas/TillButton")->ActiveSelf());
    // The celebration may end after the till was opened, and must not then unlock the blocks: the
    // house being paid for could still be changed.
    Shop().OnCelebrationEnd();
    EXPECT_FALSE(Grid().PlacedBlocks().front()->IsInteractive());
    // Counts only the entries that hold a house, since the loaded list may have empty ones.
    auto count = [] {
        int made = 0;
        for (const auto& house : DataManager::LoadAllHouseData()) {
            made += house ? 1 : 0;
        }
        return made;
    };
    // Announced twice on purpose; the second success must not store the same house again.
    EventManager::TogglePaymentSuccess(true);
    EventManager::TogglePaymentSuccess(true);
    EXPECT_EQ(count(), 1) << "one payment, one house";
    EXPECT_EQ(DataManager::LoadAllHouseData()[0]->allHomeBlocksTypes().size(), 7u);
}

TEST_F(HouseBuilderGrid, TakingABlockOffWhileTheTillsButtonShowsWithdrawsIt) {
    Choose("Free");
    for (int i = 0; i < 7; ++i) {
        DropBlock(Top("Singles"), CellAt(i % 4, i / 4));
    }
    Shop().OnSmallSplashEnd();
    // The last block placed, on cell 2 1. Any lifted block leaves six on the grid, which is no
    // longer a finished house.
    HouseBlock& last = *Grid().PlacedBlocks().back();
    glm::vec2 at = glm::vec2(last.GetNode().WorldPosition());
    Press(at);
    MoveTo(at + glm::vec2(30, 30));
    EXPECT_FALSE(Find("Canvas/TillButton")->ActiveSelf());
    EXPECT_FALSE(Shop().CashMachineButton()->Interactable());
    // Back to where it was picked up, so it lands on its own cell, which the lift had freed, and
    // the house is complete again.
    MoveTo(at);
    Release();
    EXPECT_EQ(Grid().GetBlocksCount(), 7);
}

TEST_F(HouseBuilderGrid, APressThatOnlySlidesTheTrainLeavesTheBlockOnItsWagonWithItsCopiesShown) {
    Choose("Free");
    auto& wagon = Get<HouseBlockSpawnspot>("Canvas/Shelf/Row/Singles");
    HouseBlock& block = Top("Singles");
    glm::vec2 at = glm::vec2(block.GetNode().WorldPosition());
    Press(at);
    // The first move is mainly sideways, which makes it a slide of the row. The second goes far
    // down as well, and even that must not turn the slide into a lift.
    MoveTo(at + glm::vec2(30, -10));
    MoveTo(at + glm::vec2(60, -80));
    Release();
    Run(0.5);
    // All eight copies are still listed, and each must be shown again, not just the pressed one.
    EXPECT_EQ(wagon.SpawnedBlocks().size(), 8u);
    for (const auto& copy : wagon.SpawnedBlocks()) {
        EXPECT_TRUE(copy->GetNode().ActiveSelf()) << copy->GetNode().Name();
    }
    EXPECT_EQ(block.GetNode().Parent(), &wagon.GetNode());
    EXPECT_NE(Playing(), "puzzled") << "sliding the train is no mistake";
}

TEST_F(HouseBuilderGrid, VazozCheersOnceThePlacementSoundIsOverAndAFrownDropsAWaitingCheer) {
    Vazoz& vazoz = Get<Vazoz>("Canvas/Vazoz");
    // An empty voice means there is nothing to wait for, so the cheer starts within the call.
    vazoz.CorrectPlacement({});
    EXPECT_EQ(Playing(), "cheer") << "no placement voice: no wait";
    Voice placement = sound.Play("HouseBuilderBlockPlaced");
    // The voice must really be playing, or the cheer would start at once and there would be no
    // wait to test.
    ASSERT_TRUE(placement);
    vazoz.CorrectPlacement(placement);
    Frame();
    EXPECT_TRUE(vazoz.IsWaitingToCheer());
    vazoz.WrongPlacement();
    EXPECT_FALSE(vazoz.IsWaitingToCheer());
    EXPECT_EQ(Playing(), "puzzled");
    bool cheered = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            // Remembers a cheer seen at any check on the way to idle; looking only at the end
            // would miss one that came and went.
            cheered = cheered || Playing() == "cheer";
            return Playing() == "idle";
        },
        6));
    EXPECT_FALSE(cheered) << "the cheer that waited never comes";
}

TEST_F(HouseBuilderGrid, ASecondTapRestartsVazozsTapFromItsBeginningAndHeSettlesIntoHisIdle) {
    int touched = 0;
    // Counts how often a sound of the touch group starts, so a second tap that only restarted the
    // animation would be noticed. The counter is a local taken by reference, hence the removal at
    // the end.
    int listener = sound.AddStartListener(
        [&](std::string_view group, std::string_view) { touched += group == "VazozTouch" ? 1 : 0; });
    auto& player = Get<SkeletonPlayer>("Canvas/Vazoz");
    glm::vec2 at = CentreOf("Canvas/Vazoz");
    Press(at);
    Release();
    ASSERT_EQ(player.CurrentName(), "tap-happy");
    // Both taps play an animation of the same name, so only the id of the playing tells a restart
    // from the first one still running.
    std::uint64_t first = player.Current().Id();
    // Short enough that the first tap has not yet given way to idle, so the second one interrupts
    // it.
    Run(0.2);
    Press(at);
    Release();
    EXPECT_EQ(player.CurrentName(), "tap-happy");
    EXPECT_NE(player.Current().Id(), first) << "the tap plays again from its beginning";
    EXPECT_EQ(touched, 2);
    EXPECT_TRUE(RunUntil([&] { return Playing() == "idle"; }, 6));
    sound.RemoveStartListener(listener);
}

}  // namespace Tolvo::Tests
