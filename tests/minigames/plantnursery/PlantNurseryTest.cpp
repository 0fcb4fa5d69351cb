// The plant nursery on a small furnished canvas: the handle and its shelves,
// the trees of each visit's group, the carts ReredIro brings, the crown with
// its stacks of pasta, the finish with its till, and the tree saved once with
// the pasta of every place.

#include "app/EventManager.h"
#include "engine/core/Random.h"
#include "engine/motion/SkeletonPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "minigames/plantnursery/CrownBase.h"
#include "minigames/plantnursery/CrownPlacesManager.h"
#include "minigames/plantnursery/Handle.h"
#include "minigames/plantnursery/PastaBagBase.h"
#include "minigames/plantnursery/PastaBagCartspot.h"
#include "minigames/plantnursery/PastaBase.h"
#include "minigames/plantnursery/PastaCrownspot.h"
#include "minigames/plantnursery/PastaPiecePooler.h"
#include "minigames/plantnursery/PastaSpawnspot.h"
#include "minigames/plantnursery/PlantNurseryManager.h"
#include "minigames/plantnursery/PlantNurseryTypes.h"
#include "minigames/plantnursery/ReredIro.h"
#include "minigames/plantnursery/TreeBase.h"
#include "minigames/plantnursery/TreeCartspot.h"
#include "minigames/plantnursery/TreesLine.h"
#include "save/DataManager.h"
#include "tests/minigames/kit/KitFixture.h"

#include <fmt/format.h>

#include <set>

namespace Tolvo::Tests {

using namespace Engine;
using namespace Minigames::PlantNursery;

namespace {

// Taken off the target in HangPasta and in the drags by hand, because the pasta hangs 150 units
// above the finger that carries it.
constexpr glm::vec2 pastaRide{0, 150};

// A crown of n places in a row, for a shape, a level and colours.
std::string CrownTemplate(const char* shape, const char* level, int places) {
    // The doubled braces are how fmt writes a single brace, so what comes out is plain YAML. Shape
    // and level are inserted as text and must be spelled as the enum names.
    std::string text = fmt::format(
        "node:\n  name: Crown\n  size: [600, 400]\n  CrownBase: {{crown: {{shapeOf: {}, difficultyOf: "
        "{}}}}}\n"
        "  children:\n",
        shape, level);
    // Places stand 140 apart and are 120 wide, so their drop areas leave a gap of 20 and a pasta
    // dropped on a centre hits one place only. Four places lie at -200, -60, 80 and 220.
    for (int i = 0; i < places; ++i) {
        text += fmt::format(
            "    - {{name: Place{}, at: [{}, 0], size: [120, 120], BoxCollider2D: {{size: [120, 120], layer: "
            "Dropspot}}, PastaCrownspot: {{}}}}\n",
            i + 1, -200 + 140 * i);
    }
    return text;
}

// A tree carries shape, pattern and level. The crown templates have only shape and level, and the
// pattern instead decides how many bags and stacks are used.
std::string TreeTemplate(const char* shape, const char* pattern, const char* level) {
    return fmt::format(
        "node:\n  name: Tree\n  size: [200, 300]\n  Image: {{}}\n"
        "  TreeBase: {{crown: {{shapeOf: {}, patternOf: {}, difficultyOf: {}}}}}\n",
        shape, pattern, level);
}

// The bag's pasta kind decides what its stack is filled with later, so it must have a piece of the
// same kind in the pool.
std::string BagTemplate(const char* pasta) {
    return fmt::format(
        "node:\n  name: Bag\n  size: [160, 200]\n  Image: {{}}\n  PastaBagBase: {{typeOf: {}}}\n", pasta);
}

// The piece that the pool makes copies of. Its kind is what ends up in the saved tree.
std::string PastaTemplate(const char* pasta) {
    return fmt::format(
        "node:\n  name: Pasta\n  size: [100, 100]\n  Image: {{}}\n  PastaBase: {{typeOf: {}}}\n", pasta);
}

// Each group offers three trees; the Square group has a three-colour tree
// with three crown places and two-colour trees with two and four.
const char* nurseryScene = R"(      - name: Manager
        PlantNurseryManager:
          shelfTrees: Canvas/ShelfTrees
          shelfPasta: Canvas/ShelfPasta
          shelfTreesDownPosition: Canvas/ShelfTreesDown
          shelfPastaDownPosition: Canvas/ShelfPastaDown
          handleDownPosition: Canvas/HandleDown
          cashMachine: Canvas/TillButton
          cashMachinePanel: Canvas/TillPanel
          bigSplashAnimation: Canvas/Splash
          celebrationAnimations: [Canvas/Celebration]
      - {name: ShelfTreesDown, at: [0, 200], size: [0, 0]}
      - {name: ShelfPastaDown, at: [0, 200], size: [0, 0]}
      - {name: HandleDown, at: [-800, 300], size: [0, 0]}
      - name: ShelfTrees
        at: [0, 1400]
        size: [1400, 400]
        children:
          - name: Trees
            size: [1400, 400]
            TreesLine:
              treeShapeGroups:
                - {groupName: Square, shapeTemplates: [nursery-test/square1, nursery-test/square2, nursery-test/square3]}
                - {groupName: Circle, shapeTemplates: [nursery-test/circle1, nursery-test/circle2, nursery-test/circle3]}
                - {groupName: Trinagle, shapeTemplates: [nursery-test/triangle1, nursery-test/triangle2, nursery-test/triangle3]}
            children:
              - {name: Spot1, at: [-400, 0], size: [200, 300], TreeSpawnspot: {}}
              - {name: Spot2, at: [0, 0], size: [200, 300], TreeSpawnspot: {}}
              - {name: Spot3, at: [400, 0], size: [200, 300], TreeSpawnspot: {}}
      - name: ShelfPasta
        at: [0, 1400]
        size: [1400, 400]
        children:
          - name: Bags
            size: [1400, 400]
            PastaBagsLine:
              pastaBagTemplates: [nursery-test/bag1a, nursery-test/bag4b, nursery-test/bag3a]
            children:
              - {name: Spot1, at: [-400, 0], size: [160, 200], PastaBagSpawnspot: {pastaType: Pasta1A}}
              - {name: Spot2, at: [0, 0], size: [160, 200], PastaBagSpawnspot: {pastaType: Pasta4B}}
              - {name: Spot3, at: [400, 0], size: [160, 200], PastaBagSpawnspot: {pastaType: Pasta3A}}
      - name: Handle
        at: [-800, 900]
        size: [160, 160]
        Image: {}
        Handle: {}
      - name: ReredIro
        at: [-1500, -450]
        size: [300, 420]
        SkeletonGraphic: {character: cast/rerediro, animation: idle}
        ReredIro:
          idleAnimation: idle
          touchAnimation: tap-happy
          walkOutAnimation: push-walk
          walkInAnimation: push-walk
          lookupLeftAnimation: look-left
          lookupRightAnimation: look-right
          earholdAnimation: ear-hold
          happyAnimations: [cheer, bunny-hop]
          treeCart: Canvas/ReredIro/TreeCart
          twoPastasCart: Canvas/ReredIro/TwoCart
          threePastasCart: Canvas/ReredIro/ThreeCart
          characterInPosition: Canvas/StandHere
        children:
          - name: TreeCart
            at: [400, 0]
            size: [300, 200]
            children:
              - name: Place
                size: [260, 320]
                BoxCollider2D: {size: [260, 320], layer: Dropspot}
                TreeCartspot: {cross: Canvas/ReredIro/TreeCart/Place/Cross}
                children:
                  - {name: Cross, size: [80, 80], Image: {raycastTarget: false}, active: false}
          - name: TwoCart
            at: [400, 0]
            size: [400, 200]
            active: false
            children:
              - {name: Place1, at: [-100, 0], size: [180, 220], BoxCollider2D: {size: [180, 220], layer: Dropspot},
                 PastaBagCartspot: {}}
              - {name: Place2, at: [100, 0], size: [180, 220], BoxCollider2D: {size: [180, 220], layer: Dropspot},
                 PastaBagCartspot: {}}
          - name: ThreeCart
            at: [400, 0]
            size: [600, 200]
            active: false
            children:
              - {name: Place1, at: [-200, 0], size: [180, 220], BoxCollider2D: {size: [180, 220], layer: Dropspot},
                 PastaBagCartspot: {}}
              - {name: Place2, at: [0, 0], size: [180, 220], BoxCollider2D: {size: [180, 220], layer: Dropspot},
                 PastaBagCartspot: {}}
              - {name: Place3, at: [200, 0], size: [180, 220], BoxCollider2D: {size: [180, 220], layer: Dropspot},
                 PastaBagCartspot: {}}
      - {name: StandHere, at: [300, -450], size: [0, 0]}
      - name: Crowns
        size: [0, 0]
        CrownPlacesManager:
          potTransform: Canvas/Crowns/Pot
          allCrowns:
            - {crownTemplate: nursery-test/crown-square1}
            - {crownTemplate: nursery-test/crown-square2}
            - {crownTemplate: nursery-test/crown-square3}
            - {crownTemplate: nursery-test/crown-circle1}
            - {crownTemplate: nursery-test/crown-circle2}
            - {crownTemplate: nursery-test/crown-circle3}
        children:
          - name: Pot
            at: [0, -300]
            size: [300, 200]
            children:
              - {name: PotImage, size: [300, 200], Image: {}, active: false}
      - name: Stacks
        size: [0, 0]
        active: false
        PastaPlacesManager: {}
        children:
          - {name: Stack1, at: [600, -600], size: [100, 100], PastaSpawnspot: {thisSpawnPlace: First}}
          - {name: Stack2, at: [750, -600], size: [100, 100], PastaSpawnspot: {thisSpawnPlace: Second}}
          - {name: Stack3, at: [900, -600], size: [100, 100],
             PastaSpawnspot: {thisSpawnPlace: Third, thisCrownPattern: ThreeColors}}
      - name: Pool
        PastaPiecePooler:
          objects:
            - {name: Pasta1A, thisObject: nursery-test/pasta1a, pooledAmount: 4}
            - {name: Pasta4B, thisObject: nursery-test/pasta4b, pooledAmount: 4}
            - {name: Pasta3A, thisObject: nursery-test/pasta3a, pooledAmount: 1, isAlowedToGrow: true}
      - {name: Splash, active: false}
      - {name: Celebration, active: false}
      - name: TillButton
        at: [800, 400]
        size: [200, 200]
        active: false
        Image: {}
        Button: {}
      - {name: TillPanel, active: false}
)";

}  // namespace

// Plays the nursery on a canvas written out in this file, with small templates in place of the
// real art, so that positions and counts in the tests can be checked against the scene text. The
// helpers follow the flow of a visit: Open, then BringBags, which pulls the handle, loads the tree
// and pulls again, then Decorate, and only after that Crown, Stack and HangPasta.
class Nursery : public KitFixture {
protected:
    Nursery() {
        // Registers the types once for the whole process, however many tests build this fixture.
        static const bool registered = (Minigames::PlantNursery::RegisterPlantNurseryTypes(), true);
        (void)registered;
        Sprites::LoadAtlas(std::string(TOLVO_BINARY_DIR) + "/assets", "cast");
        // Names and texts of the templates; a name must match what follows nursery-test/ in the
        // scene. A crown's level sets its places: Level1 has 2, Level2 has 3 and Level3 has 4.
        // Crowns exist here for Square and Circle, so a test that decorates must meet one of those
        // two groups.
        const std::pair<const char*, std::string> templates[] = {
            {"square1", TreeTemplate("Square", "TwoColors", "Level1")},
            {"square2", TreeTemplate("Square", "ThreeColors", "Level2")},
            {"square3", TreeTemplate("Square", "TwoColors", "Level3")},
            {"circle1", TreeTemplate("Circle", "TwoColors", "Level1")},
            {"circle2", TreeTemplate("Circle", "ThreeColors", "Level2")},
            {"circle3", TreeTemplate("Circle", "TwoColors", "Level3")},
            {"triangle1", TreeTemplate("Triangle", "TwoColors", "Level1")},
            {"triangle2", TreeTemplate("Triangle", "ThreeColors", "Level2")},
            {"triangle3", TreeTemplate("Triangle", "TwoColors", "Level3")},
            {"crown-square1", CrownTemplate("Square", "Level1", 2)},
            {"crown-square2", CrownTemplate("Square", "Level2", 3)},
            {"crown-square3", CrownTemplate("Square", "Level3", 4)},
            {"crown-circle1", CrownTemplate("Circle", "Level1", 2)},
            {"crown-circle2", CrownTemplate("Circle", "Level2", 3)},
            {"crown-circle3", CrownTemplate("Circle", "Level3", 4)},
            {"bag1a", BagTemplate("Pasta1A")},
            {"bag4b", BagTemplate("Pasta4B")},
            {"bag3a", BagTemplate("Pasta3A")},
            {"pasta1a", PastaTemplate("Pasta1A")},
            {"pasta4b", PastaTemplate("Pasta4B")},
            {"pasta3a", PastaTemplate("Pasta3A")},
        };
        // Written before StartCanvas, because the scene refers to them: nursery-test/square1 is
        // the file nursery-test/square1.template.yaml.
        for (const auto& [name, text] : templates) {
            Write(fmt::format("nursery-test/{}.template.yaml", name), text);
        }
        // Messages from the data store join the fixture's list of problems.
        DataManager::Use(store, [this](const std::string& message) { problems.push_back(message); });
    }

    void Open() {
        StartCanvas(nurseryScene);
        Run(5);  // ReredIro walks in and the handle comes down
    }
    // Valid only while a scene with the manager is running.
    PlantNurseryManager& Manager() const { return *PlantNurseryManager::Instance(); }
    ReredIro& Rabbit() const { return Get<ReredIro>("Canvas/ReredIro"); }
    /// Pulls the handle down and lets go, then waits for what it set off.
    void PullHandle(double wait = 2.5) {
        // Holding for 0.6 s brings the handle fully down, and the release triggers the step. The
        // wait can be shortened by a test that has to look before the next step is over.
        Press(CentreOf("Canvas/Handle"));
        Run(0.6);
        Release();
        Run(wait);
    }
    /// The tree on the shelf's place that has the wanted crown, or none.
    TreeBase* TreeOf(CrownPattern pattern) const {
        // Takes the first match from spot 1 on, and a group has two trees with two colours. All
        // three spots must still hold their trees, since each one is dereferenced without a check,
        // so call it before a tree goes to the cart.
        for (int spot = 1; spot <= 3; ++spot) {
            auto* tree =
                Find(fmt::format("Canvas/ShelfTrees/Trees/Spot{}/Tree", spot))->GetComponent<TreeBase>();
            if (tree->Crown().patternOf == pattern) {
                return tree;
            }
        }
        return nullptr;
    }
    glm::vec2 WorldOf(const Component& component) const {
        return glm::vec2(component.GetNode().WorldPosition());
    }
    void DragTreeToCart(TreeBase& tree) {
        // The tree's position is read at the moment of the call, so the shelf has to be down and
        // still.
        Drag(WorldOf(tree), ScreenOf("Canvas/ReredIro/TreeCart/Place"));
        Run(0.1);
    }
    /// Puts the tree on the cart and waits until ReredIro is back with the pasta cart and the bags are down.
    void BringBags(CrownPattern pattern) {
        PullHandle();
        // The null answer of TreeOf is not handled here; it cannot occur with this scene, as each
        // group has trees of both patterns.
        DragTreeToCart(*TreeOf(pattern));
        // The walk out and back has no fixed length here, so this polls for the raised handle to
        // come into play. A failed assertion ends only this helper and the calling test runs on.
        ASSERT_TRUE(RunUntil([this] { return Get<Handle>("Canvas/Handle").IsHandleActive(); }, 15));
        Run(2.5);  // the handle has come down
        PullHandle();
    }
    std::string Cart() const {
        // The path follows the cart that the selected tree's pattern asked for, so it means
        // something only after the tree is on the cart.
        return Rabbit().IsBringingThreePastasCart() ? "Canvas/ReredIro/ThreeCart" : "Canvas/ReredIro/TwoCart";
    }
    void LoadBag(int bag, int place) {
        // The bag is found by its spot on the shelf, so it has to be still there: each bag can be
        // loaded once.
        auto* line = Find(fmt::format("Canvas/ShelfPasta/Bags/Spot{}/Bag", bag));
        ASSERT_NE(line, nullptr) << "bag " << bag;
        Drag(glm::vec2(line->WorldPosition()), ScreenOf(fmt::format("{}/Place{}", Cart(), place)));
    }
    /// Loads every cart place and waits for the crown.
    void Decorate() {
        const int places = Rabbit().IsBringingThreePastasCart() ? 3 : 2;
        for (int place = 1; place <= places; ++place) {
            // Bag n goes to place n, so stack 1 gets Pasta1A, stack 2 Pasta4B and, on the large
            // cart, stack 3 Pasta3A. The cart must be empty at the start.
            LoadBag(place, place);
            Run(0.5);
        }
        Run(7);  // the cart goes out, the shelf goes up and the crown shows
    }
    CrownBase& Crown() const {
        // The crown is selected after the cart is loaded, so this belongs after Decorate.
        CrownBase* crown = Get<CrownPlacesManager>("Canvas/Crowns").SelectedCrown();
        EXPECT_NE(crown, nullptr);
        return *crown;
    }
    PastaSpawnspot& Stack(int i) const {
        return Get<PastaSpawnspot>(fmt::format("Canvas/Stacks/Stack{}", i));
    }
    void HangPasta(int stack, int place) {
        // The last piece in the list is the one on top. The stack must not be empty, since back()
        // on an empty vector is undefined. Stacks are counted from 1 but places from 0.
        PastaBase* top = Stack(stack).SpawnedPastas().back().Get();
        Drag(WorldOf(*top), WorldOf(*Crown().AllDropspots()[static_cast<size_t>(place)]) - pastaRide);
    }
};

// Needs no scene, so it is a plain test without the fixture.
TEST(NurseryTreeType, EachShapeHasFourLevelsAndAnUnknownLevelLogs) {
    struct Case {
        CrownShape shape;
        CrownDifficulty level;
        TreeType expected;
    };
    const Case cases[] = {
        {CrownShape::Circle, CrownDifficulty::Level1, TreeType::Circle1},
        {CrownShape::Circle, CrownDifficulty::Level4, TreeType::Circle4},
        {CrownShape::Triangle, CrownDifficulty::Level3, TreeType::Triangle3},
        {CrownShape::Square, CrownDifficulty::Level2, TreeType::Square2},
        {CrownShape::Square, CrownDifficulty::Level4, TreeType::Square4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TreeTypeOf(c.shape, c.level), c.expected);
    }
    // The number is pinned as well as the name: with four circles at 0 to 3 the triangles start at
    // 4, and the third of them is 6. Inserting a type before it would change the value.
    EXPECT_EQ(static_cast<int>(TreeTypeOf(CrownShape::Triangle, CrownDifficulty::Level3)), 6);
    std::vector<std::string> errors;
    // Only errors are collected. The lambda refers to a local vector, so the listener is removed
    // again before the test ends.
    const int listener = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) {
            errors.emplace_back(text);
        }
    });
    // A value outside the enum makes the function log an error and fall back to Circle1: first a
    // known shape with an unknown level, then an unknown shape.
    EXPECT_EQ(TreeTypeOf(CrownShape::Triangle, static_cast<CrownDifficulty>(7)), TreeType::Circle1);
    EXPECT_EQ(TreeTypeOf(static_cast<CrownShape>(5), CrownDifficulty::Level1), TreeType::Circle1);
    Log::RemoveListener(listener);
    // The texts are compared letter for letter and in order, so changing either message means
    // changing it here too.
    EXPECT_EQ(errors, (std::vector<std::string>{"Unknown tringle crown type", "Unknown crown type"}));
}

// The turn of the groups outlives a fresh run, so a visit that is left straight after opening
// still moves it on.
TEST_F(Nursery, EachVisitOffersTheNextGroupAlsoWhenLeftEarly) {
    // The fourth entry repeats the first, which shows that the three groups go round in a circle.
    const char* expected[] = {"Square", "Circle", "Triangle", "Square"};
    for (const char* group : expected) {
        FreshRun();
        // Not followed by a run: the trees are chosen as soon as the scene starts, and the next
        // pass leaves the visit at once.
        StartCanvas(nurseryScene);
        std::set<std::string> shapes;
        for (const Ref<TreeBase>& tree : Get<TreesLine>("Canvas/ShelfTrees/Trees").AllTrees()) {
            // The shape is read from the trees themselves and not from the group's name in the
            // scene. Three trees of one shape leave a single entry in the set.
            shapes.insert(std::string(Enums::Name(tree->Crown().shapeOf)));
        }
        EXPECT_EQ(shapes, (std::set<std::string>{group}));
        EXPECT_EQ(Get<TreesLine>("Canvas/ShelfTrees/Trees").AllTrees().size(), 3u);
    }
    EXPECT_EQ(Problems(), "");
}

// Separates the two halves of a pull: pressing moves the handle and leaves the stage alone, and
// only the release raises the stage and brings down the shelf.
TEST_F(Nursery, PressingOnlyPullsTheHandleAndLettingGoBringsTheTrees) {
    Open();
    Handle& handle = Get<Handle>("Canvas/Handle");
    ASSERT_TRUE(handle.IsHandleActive());
    EXPECT_NEAR(Find("Canvas/Handle")->AnchoredPosition().y, 300, 26) << "it bobs about its lowered place";

    Press(CentreOf("Canvas/Handle"));
    Run(0.6);
    // Held down, the handle sits 100 below its lowered place at 300.
    EXPECT_NEAR(Find("Canvas/Handle")->AnchoredPosition().y, 200, 0.5);
    // Checked with the finger still down, so the stage cannot have been raised by the release.
    EXPECT_EQ(Manager().CurrentStage(), StageNames::Stage0);
    Release();
    Run(2.5);
    EXPECT_EQ(Manager().CurrentStage(), StageNames::Stage1);
    // The shelf has come from 1400 to the height of the ShelfTreesDown node.
    EXPECT_NEAR(Find("Canvas/ShelfTrees")->AnchoredPosition().y, 200, 0.5);
    EXPECT_NEAR(Find("Canvas/Handle")->AnchoredPosition().y, 900, 0.5) << "back up out of reach";
    // The cross marks the cart as waiting for a tree; the next test sees it vanish when one is
    // placed.
    EXPECT_TRUE(Get<TreeCartspot>("Canvas/ReredIro/TreeCart/Place").IsCrossShown());
    EXPECT_EQ(Problems(), "");
}

// Uses one tree for both drops, the miss first, because after a hit it can no longer be dragged.
TEST_F(Nursery, ATreeLetGoOffTheCartGoesHomeAndOnTheCartStaysThere) {
    Open();
    PullHandle();
    TreeBase& tree = *TreeOf(CrownPattern::TwoColors);
    // Remembered before the drag, as the tree's parent may change while it is carried.
    Node* home = tree.GetNode().Parent();
    Drag(WorldOf(tree), middle + glm::vec2(600, 300));
    // No time is run after the drop, so the tree must belong to its home spot again as soon as it
    // is let go.
    EXPECT_EQ(tree.GetNode().Parent(), home);
    EXPECT_EQ(Manager().SelectedTree(), nullptr);

    DragTreeToCart(tree);
    EXPECT_EQ(Manager().SelectedTree(), &tree);
    EXPECT_FALSE(Get<TreeCartspot>("Canvas/ReredIro/TreeCart/Place").IsCrossShown());
    // Switches touching on for the objects in general; the placed tree has to stay locked even so.
    EventManager::SetObjectInteraction(true);
    EXPECT_FALSE(tree.IsInteractive()) << "once on the cart it cannot be dragged";
    EXPECT_EQ(Problems(), "");
}

// Runs the whole way to the bags once for each pattern and checks that exactly one pasta cart is
// out.
TEST_F(Nursery, TheTreesColoursChooseTheCartReredIroBringsBack) {
    for (CrownPattern pattern : {CrownPattern::TwoColors, CrownPattern::ThreeColors}) {
        // Each pass needs a fresh visit, because the choice of tree is final. The turn of the
        // groups moves on between them, which is why a group must offer both patterns.
        FreshRun();
        Open();
        BringBags(pattern);
        const bool isThree = pattern == CrownPattern::ThreeColors;
        // The two carts are checked with opposite expectations, so showing both or neither fails.
        EXPECT_EQ(Find("Canvas/ReredIro/ThreeCart")->ActiveSelf(), isThree);
        EXPECT_EQ(Find("Canvas/ReredIro/TwoCart")->ActiveSelf(), !isThree);
        EXPECT_FALSE(Find("Canvas/ReredIro/TreeCart")->ActiveSelf());
        // He stands at the x of the StandHere node again after his walk out and back.
        EXPECT_NEAR(Find("Canvas/ReredIro")->AnchoredPosition().x, 300, 0.5);
        EXPECT_EQ(Manager().CurrentStage(), StageNames::Stage2);
        EXPECT_TRUE(Find("Canvas/ShelfPasta/Bags")->ActiveSelf());
        // The waiting place must accept the shelf's first bag; no drag is made here.
        EXPECT_TRUE(
            Get<PastaBagCartspot>(Cart() + "/Place1")
                .IsAbleToPlacePiece(*Find("Canvas/ShelfPasta/Bags/Spot1/Bag")->GetComponent<PastaBagBase>()));
    }
    EXPECT_EQ(Problems(), "");
}

// A two-place cart must not leave after the first bag, and after the second the steps follow in a
// set time.
TEST_F(Nursery, TheFirstBagIsCheeredAndTheSecondSendsTheCartOut) {
    Open();
    BringBags(CrownPattern::TwoColors);
    // The stage stays at Stage2 with one of two places filled, and he starts a cheer that other
    // animations may not interrupt.
    LoadBag(1, 1);
    EXPECT_TRUE(Rabbit().IsPlayingNonSkipableAnimation());
    EXPECT_EQ(Manager().CurrentStage(), StageNames::Stage2);
    Run(0.2);
    EXPECT_FALSE(Rabbit().IsIdling()) << "the end of the drag does not cut the cheer short";

    LoadBag(2, 2);
    // Read right after the drop, so the stage changes with the last bag and not when the cart has
    // gone.
    EXPECT_EQ(Manager().CurrentStage(), StageNames::Stage3);
    // At 2.5 s the shelf still hangs at 200. The next check comes at 5.5 s, so the 3 s wait and
    // the way up to 1400 have to fit in between.
    Run(2.5);
    EXPECT_NEAR(Find("Canvas/ShelfPasta")->AnchoredPosition().y, 200, 0.5) << "the shelf waits 3 s";
    Run(3);
    EXPECT_NEAR(Find("Canvas/ShelfPasta")->AnchoredPosition().y, 1400, 0.5);
    EXPECT_TRUE(Find("Canvas/Stacks")->ActiveSelf());
    EXPECT_EQ(Problems(), "");
}

// The flow waits for the cheer to be over, so a cheer that is replaced must also count as ended,
// or the cart would never go out.
TEST_F(Nursery, AHandleLetGoDuringTheCheerDoesNotStopTheFlow) {
    Open();
    BringBags(CrownPattern::TwoColors);
    LoadBag(1, 1);
    // Makes sure the cheer is really running; otherwise the pull below would replace nothing and
    // the test would prove nothing.
    ASSERT_TRUE(Rabbit().IsPlayingNonSkipableAnimation());
    // The raised handle is armed by the switch of touching; a pull while he
    // cheers replaces his cheer with the ear hold.
    Get<Handle>("Canvas/Handle").OnToggleInteraction(true);
    PullHandle(0.1);  // well before the cheer's own end
    EXPECT_FALSE(Rabbit().IsPlayingNonSkipableAnimation()) << "the replaced cheer has ended";
    LoadBag(2, 2);
    Run(7);
    EXPECT_TRUE(Find("Canvas/Stacks")->ActiveSelf()) << "the cart went out and the crown came";
    EXPECT_EQ(Problems(), "");
}

// Each stack gets as many pieces as the crown has places, so a child could fill the crown from one
// stack alone. The third stack stays off for two colours.
TEST_F(Nursery, EachStackHoldsAPieceForEveryPlaceOfItsBagsPasta) {
    Open();
    BringBags(CrownPattern::TwoColors);
    Decorate();
    const int places = Crown().NumberOfCrownSpots();
    EXPECT_TRUE(Stack(1).GetNode().ActiveSelf());
    EXPECT_TRUE(Stack(2).GetNode().ActiveSelf());
    EXPECT_FALSE(Stack(3).GetNode().ActiveSelf()) << "the three-colour place is off";
    ASSERT_EQ(Stack(1).SpawnedPastas().size(), static_cast<size_t>(places));
    ASSERT_EQ(Stack(2).SpawnedPastas().size(), static_cast<size_t>(places));
    // The kind follows from the bag on the cart place with the stack's number: Decorate puts bag
    // 1, Pasta1A, on place 1.
    for (const Ref<PastaBase>& pasta : Stack(1).SpawnedPastas()) {
        EXPECT_EQ(pasta->typeOf, PastaType::Pasta1A);
    }
    for (const Ref<PastaBase>& pasta : Stack(2).SpawnedPastas()) {
        EXPECT_EQ(pasta->typeOf, PastaType::Pasta4B);
    }
    EXPECT_EQ(Problems(), "");
}

// The trees with three colours are all Level2 here, so their crown has 3 places and the stack
// needs 3 pieces. The pool of Pasta3A begins with 1 and may grow, so it has to make 2 more.
TEST_F(Nursery, AThreeColourTreeFillsTheThirdStackByGrowingItsPool) {
    Open();
    BringBags(CrownPattern::ThreeColors);
    Decorate();
    const int places = Crown().NumberOfCrownSpots();
    EXPECT_TRUE(Stack(3).GetNode().ActiveSelf());
    EXPECT_EQ(Stack(3).SpawnedPastas().size(), static_cast<size_t>(places));
    // The pieces are already lying in the stack, so the count covers those handed out too.
    EXPECT_EQ(PastaPiecePooler::Instance()->PooledCount("Pasta3A"), static_cast<size_t>(places))
        << "the pool of one grew";
    EXPECT_EQ(Problems(), "");
}

// Covers what a stack shows during a drag, after a successful drop and after a refused one.
TEST_F(Nursery, ACarriedPastaHidesItsStackAndAnOccupiedPlaceSendsItBack) {
    Open();
    BringBags(CrownPattern::TwoColors);
    Decorate();
    PastaBase* top = Stack(1).SpawnedPastas().back().Get();
    Press(WorldOf(*top));
    // The first move turns the press into a drag. The carried piece has left the list by then, so
    // the loop checks only those that stay behind.
    MoveTo(WorldOf(*top) + glm::vec2(0, 200));
    for (const Ref<PastaBase>& pasta : Stack(1).SpawnedPastas()) {
        EXPECT_FALSE(pasta->GetNode().ActiveSelf()) << "only the carried piece shows";
    }
    MoveTo(WorldOf(*Crown().AllDropspots()[0]) - pastaRide);
    Release();
    EXPECT_EQ(Crown().AllDropspots()[0]->PlacedPiece(), top);
    for (const Ref<PastaBase>& pasta : Stack(1).SpawnedPastas()) {
        EXPECT_TRUE(pasta->GetNode().ActiveSelf());
    }

    // Taken before the attempt, so that an equal count afterwards shows the refused piece has
    // returned to the stack.
    const size_t lying = Stack(2).SpawnedPastas().size();
    // Aims at the place just filled from the other stack; the first pasta must neither be replaced
    // nor pushed out.
    HangPasta(2, 0);
    EXPECT_EQ(Crown().AllDropspots()[0]->PlacedPiece(), top) << "the place was taken";
    EXPECT_EQ(Stack(2).SpawnedPastas().size(), lying);
    for (const Ref<PastaBase>& pasta : Stack(2).SpawnedPastas()) {
        EXPECT_TRUE(pasta->GetNode().ActiveSelf());
    }
    EXPECT_EQ(Problems(), "");
}

// A place gives up its piece when the pasta moves on, but not the memory of its kind.
TEST_F(Nursery, APastaMovedToAnotherPlaceLeavesTheFirstEmptyWithItsLastKind) {
    Open();
    BringBags(CrownPattern::TwoColors);
    Decorate();
    HangPasta(2, 0);
    auto& first = *Crown().AllDropspots()[0];
    auto& second = *Crown().AllDropspots()[1];
    // The place hands out its piece under a more general type. The checked cast gives null if
    // there is none or it is not a pasta, and the assertion stops the test then.
    PastaBase* moved = dynamic_cast<PastaBase*>(first.PlacedPiece());
    ASSERT_NE(moved, nullptr);
    Drag(WorldOf(*moved), WorldOf(second) - pastaRide);
    EXPECT_FALSE(first.IsPiecePlaced());
    // A kind alone does not mean that a pasta hangs there; ask IsPiecePlaced for that.
    EXPECT_EQ(first.TypeOfPasta(), PastaType::Pasta4B) << "the place keeps the kind it last held";
    EXPECT_EQ(second.PlacedPiece(), moved);
    // One pasta hangs on a crown of at least two places, so it cannot be full.
    EXPECT_FALSE(Crown().AreAllSpotsTaken());
    EXPECT_EQ(Problems(), "");
}

// Fills the crown, changes it once after the celebration, fills it again and pays, so the record
// must hold the later state and not the first one.
TEST_F(Nursery, AFullCrownCelebratesAndThePaymentSavesItsPastaOnce) {
    Open();
    BringBags(CrownPattern::TwoColors);
    Decorate();
    const int places = Crown().NumberOfCrownSpots();
    for (int place = 0; place < places; ++place) {
        // Stacks 1 and 2 take turns: even places get stack 1 and odd ones stack 2.
        HangPasta(place % 2 + 1, place);
    }
    ASSERT_TRUE(Find("Canvas/Splash")->ActiveSelf());
    // The splash and the celebration are bare nodes in this scene, so their moments are called by
    // hand in the order in which they would come.
    Manager().OnBigSplashHalf();
    Manager().OnBigSplashEnd();
    Manager().OnCelebrationHalf();
    EXPECT_TRUE(Find("Canvas/TillButton")->ActiveSelf());
    // The pasta is kept by pointer, so it can still be asked about after it has left the crown.
    PastaBase* first = dynamic_cast<PastaBase*>(Crown().AllDropspots()[0]->PlacedPiece());
    ASSERT_NE(first, nullptr);
    Manager().OnCelebrationEnd();
    // The drop point is far from the crown, so place 0 is left empty.
    Drag(WorldOf(*first), middle + glm::vec2(0, 600));
    EXPECT_FALSE(Find("Canvas/TillButton")->ActiveSelf()) << "lifting a pasta hides the till button";
    // Fills the gap from stack 2 instead of stack 1, so the saved list can tell the final crown
    // from the first one.
    HangPasta(2, 0);
    // The crown is full again, and this brings the till button back for the payment.
    Manager().OnCelebrationHalf();

    Manager().OnMachineButtonPressed();
    EXPECT_TRUE(Find("Canvas/TillPanel")->ActiveSelf());
    Manager().OnCelebrationEnd();
    // Fails only if the pasta taken off and a piece of the stack can both be touched, which is
    // what a general unlocking would cause.
    EXPECT_FALSE(first->IsInteractive() && Stack(1).SpawnedPastas().front()->IsInteractive())
        << "a celebration's end does not unlock the paid crown";
    EventManager::CoinPaymentSucessfull.Raise(true);
    // A repeated success must find the tree already saved.
    EventManager::CoinPaymentSucessfull.Raise(true);

    auto& records = DataManager::LoadAllTreesData();
    // Asserted, because the record is dereferenced further down.
    ASSERT_TRUE(records[0]);
    EXPECT_FALSE(records[1]) << "saved once";
    // Place 0 now holds the second stack's pasta; the others still hold what was hung first.
    std::vector<PastaType> expected{PastaType::Pasta4B};
    // Even places expect stack 1's Pasta1A and odd ones stack 2's Pasta4B. With four places the
    // list is 4B, 4B, 1A, 4B, and with two it is 4B, 4B.
    for (int place = 1; place < places; ++place) {
        expected.push_back(place % 2 == 0 ? PastaType::Pasta1A : PastaType::Pasta4B);
    }
    // Compared as whole lists, so the record must name a kind for each place, in the order of the
    // places.
    EXPECT_EQ(records[0]->allPastaTypes(), expected);
    EXPECT_EQ(records[0]->treeType(), Manager().SelectedTree()->TypeOfTree());
    EXPECT_EQ(Problems(), "");
}

// Checks two things about his animations: the watching obeys the touch switch, and a second tap
// takes over from the first without leaving him stuck or starting a late reaction.
TEST_F(Nursery, ReredIroWatchesOnlyWhileTouchingIsOnAndTwoTapsEndInOneIdle) {
    Open();
    EventManager::SetObjectInteraction(false);
    // The request is dropped while touching is off, and is not made up for when it comes on; the
    // second call is needed for him to look.
    Rabbit().LookAtDraggedObject(true);
    EXPECT_FALSE(Rabbit().IsLookingAtDraggedObject());
    EventManager::SetObjectInteraction(true);
    Rabbit().LookAtDraggedObject(true);
    EXPECT_TRUE(Rabbit().IsLookingAtDraggedObject());
    EXPECT_EQ(Get<SkeletonPlayer>("Canvas/ReredIro").CurrentName(), "look-right");

    const glm::vec2 at = CentreOf("Canvas/ReredIro");
    Press(at);
    Release();
    // The second tap comes 0.2 s after the first, soon enough for their ends to get mixed up if
    // both were followed.
    Run(0.2);
    Press(at);
    Release();
    EXPECT_EQ(Get<SkeletonPlayer>("Canvas/ReredIro").CurrentName(), "tap-happy");
    Run(4);
    EXPECT_TRUE(Rabbit().IsIdling());
    EXPECT_EQ(Get<SkeletonPlayer>("Canvas/ReredIro").CurrentName(), "idle");
    EXPECT_EQ(Problems(), "");
}

}  // namespace Tolvo::Tests
