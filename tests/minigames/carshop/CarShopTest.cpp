// The car shop's pieces on a small canvas: the blueprint's blinking lines,
// the mice's yes cycle, a plan with an empty place, the assembly
// floor's invisible wall and the screen's edge, the pool, and the painted
// piece that finishes its way before the floor is laid out.

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "minigames/carshop/CarAssembly.h"
#include "minigames/carshop/CarBlueprints.h"
#include "minigames/carshop/CarParts.h"
#include "minigames/carshop/CarShopTypes.h"
#include "minigames/carshop/ZaruzZerez.h"
#include "tests/minigames/kit/KitFixture.h"

#include <algorithm>

namespace Tolvo::Tests {

using namespace Engine;
using namespace Minigames::CarShop;

namespace {

// The nodes are indented as list items below a Canvas, which is why the tests find them under
// paths such as Canvas/Card; keep that indentation when adding one. Paths starting with ./ name
// children of the node itself. The plan's five holders start inactive and name a kind but hold no
// piece, and the colour test depends on that.
const char* shopScene = R"(      - name: Managers
        CarPartsManager: {}
        CarAssemblyManager: {floorCollider: Canvas/Floor, invisibleWallLeft: Canvas/WallLeft}
        CarPartsPooler:
          objects: [{name: Wheel1, thisObject: part-wheel, pooledAmount: 2}]
      # A card with two wheel lines and one stick line, hidden.
      - name: Card
        at: [-700, 500]
        size: [380, 270]
        Image: {}
        CarBlueprintBase:
          allParts:
            - {typeOf: Wheel1, partImage: [./W1, ./W2]}
            - {typeOf: Stick1, partImage: [./S1]}
        children:
          - {name: W1, size: [80, 80], Image: {enabled: false}}
          - {name: W2, size: [80, 80], Image: {enabled: false}}
          - {name: S1, size: [200, 40], Image: {enabled: false}}
      # A plan of two steps: two wheels, then three sticks.
      - name: Plan
        at: [300, 0]
        size: [600, 400]
        CarAssemblyPlan:
          allParts:
            - {typeOf: Wheel1, partHolderObjects: [./H1, ./H2]}
            - {typeOf: Stick1, partHolderObjects: [./H3, ./H4, ./H5]}
        children:
          - {name: H1, at: [-200, -150], size: [100, 100], active: false, BoxCollider2D: {size: [100, 100], layer: Dropspot}, CarPartHolderspot: {thisPartType: Wheel1}}
          - {name: H2, at: [200, -150], size: [100, 100], active: false, BoxCollider2D: {size: [100, 100], layer: Dropspot}, CarPartHolderspot: {thisPartType: Wheel1}}
          - {name: H3, at: [0, -50], size: [200, 40], active: false, BoxCollider2D: {size: [200, 40], layer: Dropspot}, CarPartHolderspot: {thisPartType: Stick1}}
          - {name: H4, at: [0, 50], size: [200, 40], active: false, BoxCollider2D: {size: [200, 40], layer: Dropspot}, CarPartHolderspot: {thisPartType: Stick1}}
          - {name: H5, at: [0, 150], size: [200, 40], active: false, BoxCollider2D: {size: [200, 40], layer: Dropspot}, CarPartHolderspot: {thisPartType: Stick1}}
      - {name: WallLeft, at: [-600, 0], size: [0, 0]}
      - name: Floor
        at: [-300, -550]
        size: [800, 300]
        BoxCollider2D: {size: [800, 300], isTrigger: true}
        children:
          - {name: Place, at: [0, 0], size: [100, 100], CarPartSpawnspot: {thisPartType: Stick1}}
      - {name: Stick, size: [200, 40], Image: {}, CarPartBase: {thisType: Stick1}, FallingBehaviour: {}}
      - {name: Platform, at: [900, -300], size: [0, 0]}
      - name: Zaruz
        at: [-400, 200]
        size: [300, 400]
        SkeletonGraphic: {character: cast/zaruz, animation: idle}
        ZaruzAnimator:
          drivingAnimations: [set-off, drive]
          idleAnimations: [idle]
          idle4Animation: hands-on-hips
          idle4YesAnimations: [nod, clap]
          idle5Animation: ponder
          idle5YesAnimations: [cheer, tap-happy]
          walkAnimation: walk
          walkToCarEdge: Canvas/Edge
      - {name: Edge, at: [-300, 200], size: [0, 0]}
      - name: Zerez
        at: [-100, 200]
        size: [300, 400]
        SkeletonGraphic: {character: cast/zerez, animation: idle}
        ZerezAnimator:
          drivingAnimations: [set-off, drive]
          idleAnimations: [idle]
          idle4Animation: hands-on-hips
          idle4YesAnimations: [nod, clap]
          idle5Animation: ponder
          idle5YesAnimations: [cheer, tap-happy]
)";

// SetUp writes this text as part-wheel.template.yaml, the template the pool's Wheel1 entry names
// as part-wheel. A new name must be changed in both places.
const char* wheelTemplate = R"(node:
  name: Wheel
  size: [100, 100]
  Image: {}
  CarPartBase: {thisType: Wheel1}
)";

}  // namespace

// SetUp builds the scene anew for each test, so a test may move pieces or use up the pool without
// disturbing the next.
class CarShopParts : public KitFixture {
protected:
    // gtest constructs a fixture object for each test, but the types need registering once in a
    // process. The static local sees to that: its initialiser runs on the first construction, and
    // the comma expression turns the call into a bool.
    CarShopParts() {
        static const bool registered = (RegisterCarShopTypes(), true);
        (void)registered;
    }
    void SetUp() override {
        // The template has to be on disk before the canvas starts, because the scene's pooler
        // refers to it.
        Write("part-wheel.template.yaml", wheelTemplate);
        StartCanvas(shopScene);
    }
    // Alpha reads the colour alone and Shown reads the image's enabled flag, so neither implies
    // the other: a line can be enabled and almost transparent.
    float Alpha(const std::string& path) const { return Get<Image>(path).GetColor().a; }
    bool Shown(const std::string& path) const { return Get<Image>(path).Enabled(); }
    // It takes Zaruz's animator type; Zerez has a different one, so its player is read directly in
    // the test.
    static std::string Playing(ZaruzAnimator& mouse) {
        return mouse.GetNode().GetComponent<SkeletonPlayer>()->CurrentName();
    }
};

TEST_F(CarShopParts, TheKindOnTheMachineBlinksAndTheKindBeforeItFadesAway) {
    auto& card = Get<CarBlueprintBase>("Canvas/Card");
    // The scene has these images disabled, so seeing them enabled shows that the blink itself
    // switches them on.
    card.BlinkNextPart(CarPartType::Wheel1);
    EXPECT_TRUE(Shown("Canvas/Card/W1"));
    EXPECT_TRUE(Shown("Canvas/Card/W2"));
    // The samples fit a swing of 0.6 seconds each way between 0.1 and 0.4: the top at 0.6 seconds,
    // the bottom at 1.2.
    Run(0.6);
    EXPECT_NEAR(Alpha("Canvas/Card/W1"), 0.4f, 0.02f);
    Run(0.6);
    EXPECT_NEAR(Alpha("Canvas/Card/W1"), 0.1f, 0.02f);
    // The same kind again keeps the blink where it is.
    card.BlinkNextPart(CarPartType::Wheel1);
    // This makes 1.5 seconds in all, halfway up the next swing. An even swing would stand near
    // 0.25 there, and the bound of 0.15 leaves room for easing.
    Run(0.3);
    EXPECT_GT(Alpha("Canvas/Card/W1"), 0.15f);
    // Another kind: the wheels end their half-swing, fade out and hide.
    card.BlinkNextPart(CarPartType::Stick1);
    EXPECT_TRUE(Shown("Canvas/Card/S1"));
    // The sum allows for a whole half-swing of 0.6, then 0.1 for the fade and 0.05 to spare. Only
    // about 0.3 of the swing is left here, so it is long enough wherever the change of kind falls.
    Run(0.6 + 0.1 + 0.05);
    EXPECT_FALSE(Shown("Canvas/Card/W1"));
    EXPECT_TRUE(Shown("Canvas/Card/S1"));
    // No kind follows this one, so the sticks have to be faded out by this call rather than by the
    // next blink.
    card.NoMorePartsToBlink();
    Run(0.8);
    EXPECT_FALSE(Shown("Canvas/Card/S1"));
    EXPECT_EQ(Problems(), "");
}

TEST_F(CarShopParts, FourRightPiecesPlayTheYesCycleAlikeForBothMice) {
    auto& zaruz = Get<ZaruzAnimator>("Canvas/Zaruz");
    // The test makes no call on Zerez. Its clips are only read, so they match because Zaruz's
    // animator carries the other mouse along.
    auto* zerez = Find("Canvas/Zerez")->GetComponent<SkeletonPlayer>();
    zaruz.PickUpParts();
    Run(2);
    std::vector<std::string> zaruzClips;
    std::vector<std::string> zerezClips;
    for (int i = 0; i < 4; ++i) {
        // The clips are read straight after the call, before any time runs, so the change of clip
        // must be immediate. The four seconds that follow let it play out.
        zaruz.PlacingPart();
        zaruzClips.push_back(Playing(zaruz));
        zerezClips.push_back(zerez->CurrentName());
        Run(4);
    }
    // The first two names come from idle4YesAnimations and the last two from idle5YesAnimations,
    // in the order the scene lists them.
    EXPECT_EQ(zaruzClips, (std::vector<std::string>{"nod", "clap", "cheer", "tap-happy"}));
    EXPECT_EQ(zerezClips, zaruzClips);
    // The cycle ends where it began, resting in the first pose.
    EXPECT_EQ(Playing(zaruz), "hands-on-hips");
    EXPECT_EQ(zerez->CurrentName(), "hands-on-hips");
}

TEST_F(CarShopParts, APlanWithAnEmptyHolderGivesNoColours) {
    auto& plan = Get<CarAssemblyPlan>("Canvas/Plan");
    // No piece was placed, so the result is empty instead of a partial list, and the log names H1,
    // the first holder of the first step.
    EXPECT_FALSE(plan.GetOrderedPartsColors());
    EXPECT_NE(Problems().find("Current part cant be null on holderspot H1"), std::string::npos);
}

TEST_F(CarShopParts, OnTheFloorTheWallAndTheScreensEdgePushAPieceBackAndItFalls) {
    auto& stick = Get<CarPartBase>("Canvas/Stick");
    // The stick is made ready by hand: marked as arrived, given its wall and floor, then put in a
    // slot. The slot comes last, as the path used for its centre next runs through Place.
    stick.ArrivedAtAssembly();
    stick.SetInvisibleWall(Find("Canvas/WallLeft"));
    stick.GetFallingBehaviour()->SetFloorCollider(Find("Canvas/Floor")->GetComponent<Collider>());
    Get<CarPartSpawnspot>("Canvas/Floor/Place").SpawnACarPart(stick);
    glm::vec2 from = CentreOf("Canvas/Floor/Place/Stick");
    // Past the wall (x -600 from the middle) the piece jumps 128 to the right.
    Press(from);
    // The first move stays inside the wall and gets the drag going; the second crosses it. The
    // pushed piece is then looked up under Floor, no longer under Place.
    MoveTo(middle + glm::vec2(-500, 100));
    MoveTo(middle + glm::vec2(-650, 100));
    float pushedX = ScreenOf("Canvas/Floor/Stick").x;
    Release();
    EXPECT_FALSE(stick.HasDragStarted());
    EXPECT_NEAR(pushedX, middle.x - 650 + 128, 1);  // from under the finger
    Run(2);
    EXPECT_TRUE(stick.IsStanding());
    EXPECT_EQ(stick.GetNode().Parent()->Name(), "Floor");

    // Within 16 units of the screen's right edge it is pushed at least 64 to
    // the left, and lands back over the floor.
    Press(CentreOf("Canvas/Floor/Stick"));
    MoveTo(middle + glm::vec2(600, 0));
    // Twice the middle is the screen's right edge, so the finger is 10 units from it, inside the
    // margin of 16.
    MoveTo(glm::vec2(2 * middle.x - 10, middle.y));
    float edgeX = ScreenOf("Canvas/Floor/Stick").x;
    Release();
    EXPECT_FALSE(stick.HasDragStarted());
    EXPECT_LE(edgeX, 2 * middle.x - 10 - 64);
    Run(2);
    EXPECT_TRUE(stick.IsStanding());
    // The floor is centred at -300 and 800 wide, so its right end lies 400 further, at 100 from
    // the middle.
    EXPECT_LE(ScreenOf("Canvas/Floor/Stick").x, middle.x - 300 + 400);
    EXPECT_EQ(Problems(), "");
}

TEST_F(CarShopParts, APaintedPieceOnItsWayArrivesAtOnceWhenTheAssemblyBegins) {
    auto& stick = Get<CarPartBase>("Canvas/Stick");
    stick.MoveOutColoredPart(*Find("Canvas/Platform"), 1.5f);
    // A third of the 1.5 second move has passed, so the piece is still on its way when it is told
    // to finish.
    Run(0.5);
    EXPECT_FALSE(stick.IsMovedToAssemblyLine());
    stick.FinishMovingOut();
    EXPECT_TRUE(stick.IsMovedToAssemblyLine());
    EXPECT_NEAR(stick.GetNode().WorldPosition().x, Find("Canvas/Platform")->WorldPosition().x, 0.01);
    // By now 2 seconds have gone by, more than the whole move would have taken, and the piece must
    // still be at the platform.
    Run(1.5);
    EXPECT_NEAR(stick.GetNode().WorldPosition().x, Find("Canvas/Platform")->WorldPosition().x, 0.01);
}

TEST_F(CarShopParts, ThePoolHandsOutItsCopiesAndThenNoMore) {
    auto& pool = Get<CarPartsPooler>("Canvas/Managers");
    Node* first = pool.GetPooledObject("Wheel1");
    ASSERT_NE(first, nullptr);
    // The caller switches a copy on, not the pool. The test does so before asking again and relies
    // on it to be given a different copy.
    first->SetActive(true);
    Node* second = pool.GetPooledObject("Wheel1");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    second->SetActive(true);
    // An exhausted pool and an unknown name both give null, but they are told differently: the
    // first is an info, the second a problem.
    EXPECT_EQ(pool.GetPooledObject("Wheel1"), nullptr);
    EXPECT_NE(std::find(infos.begin(), infos.end(), "Object not available in pool"), infos.end());
    EXPECT_EQ(pool.GetPooledObject("Stick9"), nullptr);
    EXPECT_NE(Problems().find("Pooled object name not found Stick9"), std::string::npos);
}

}  // namespace Tolvo::Tests
