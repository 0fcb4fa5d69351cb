// The theater: which show a visit stages, ReDorad's walk and reactions, the
// curtain between the steps, right and wrong actors on the stage's places,
// the side walls of the fall, and what is stored when a show is finished.

#include "engine/motion/SkeletonPlayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/theater/FruitBase.h"
#include "minigames/theater/FruitStagespot.h"
#include "minigames/theater/ReDorad.h"
#include "minigames/theater/TheaterManager.h"
#include "minigames/theater/TheaterRoundManager.h"
#include "minigames/theater/TheaterTypes.h"
#include "save/DataManager.h"
#include "tests/minigames/kit/KitFixture.h"

#include <string>

namespace Tolvo::Tests {

using namespace Engine;
using Minigames::Theater::FruitBase;
using Minigames::Theater::FruitStagespot;
using Minigames::Theater::ReDorad;
using Minigames::Theater::TheaterManager;
using Minigames::Theater::TheaterRoundManager;

namespace {

// Transitions run both ways on one bool, so an actor enters Misplaced when IsPlacedWrong is set
// and returns to Standing once it is cleared.
const char* actorMachine = R"(parameters: {IsPlacedWrong: bool}
entry: Standing
states:
  - {name: Standing}
  - {name: Misplaced}
transitions:
  - {from: Standing, to: Misplaced, when: [IsPlacedWrong]}
  - {from: Misplaced, to: Standing, when: ["!IsPlacedWrong"]}
)";

// The text is one entry of a step's children list, so its eight leading spaces must match those of
// the places in ShowTemplate, or the YAML is no longer one list. The actors share one height and
// differ in x: Small at -400, Bean at -150, Broccoli at -300.
std::string Actor(const std::string& name, const std::string& type, int x) {
    return "        - name: " + name + "\n          at: [" + std::to_string(x) +
           ", -450]\n          size: [160, 160]\n          Image: {}\n"
           "          StateMachine: {machine: theater-test/actor}\n"
           "          FallingBehaviour: {}\n          FruitBase: {typeOf: " +
           type +
           ", floorShadow: ./Shadow}\n"
           "          children: [{name: Shadow, at: [0, -90], size: [120, 20], Image: {raycastTarget: "
           "false}}]\n";
}

// A show of two steps: the first wants a small fruit and a big bean, the
// second a middle broccoli where the big bean stood.
std::string ShowTemplate(const std::string& name) {
    // The name becomes the root node's name, which is how ShowName tells the shows apart, as all
    // four share the rest of the text. Step2 starts inactive, so a test can see when it is turned
    // on. Both steps have a node called Place, so a path needs the step in front.
    return "node:\n  name: " + name +
           "\n  size: [0, 0]\n"
           "  TheaterRoundManager:\n"
           "    roundSteps:\n"
           "      - {stepSetup: ./Step1, stepStagespots: [./Step1/Place, ./Step1/Place2], fruits: "
           "[./Step1/Small, ./Step1/Bean]}\n"
           "      - {stepSetup: ./Step2, stepStagespots: [./Step2/Place], fruits: [./Step2/Broccoli]}\n"
           "  children:\n"
           "    - name: Step1\n      size: [0, 0]\n      children:\n"
           "        - name: Place\n          at: [0, -200]\n          size: [200, 200]\n"
           "          BoxCollider2D: {size: [200, 200], layer: Dropspot}\n"
           "          FruitStagespot: {fruitType: FruitSmall, heartAnimator: ./Heart}\n"
           "          children: [{name: Heart, active: false, size: [60, 60], Image: {raycastTarget: "
           "false}}]\n"
           "        - name: Place2\n          at: [400, -200]\n          size: [200, 200]\n"
           "          BoxCollider2D: {size: [200, 200], layer: Dropspot}\n"
           "          FruitStagespot: {fruitType: BeanBig, heartAnimator: ./Heart}\n"
           "          children: [{name: Heart, active: false, size: [60, 60], Image: {raycastTarget: "
           "false}}]\n" +
           Actor("Small", "FruitSmall", -400) + Actor("Bean", "BeanBig", -150) +
           "    - name: Step2\n      active: false\n      size: [0, 0]\n      children:\n"
           "        - name: Place\n          at: [400, -200]\n          size: [200, 200]\n"
           "          BoxCollider2D: {size: [200, 200], layer: Dropspot}\n"
           "          FruitStagespot: {fruitType: BrocolliMedium, heartAnimator: ./Heart}\n"
           "          children: [{name: Heart, active: false, size: [60, 60], Image: {raycastTarget: "
           "false}}]\n" +
           Actor("Broccoli", "BrocolliMedium", -300);
}

// The stage with its floor, side walls and curtain; ReDorad enters from the left.
const char* stageScene = R"(      - name: Manager
        TheaterManager:
          floorArea: Canvas/Stage/Floor
          fruitFallWallLeft: Canvas/WallLeft
          fruitFallWallRight: Canvas/WallRight
          curtainLeft: Canvas/CurtainLeft
          curtainRight: Canvas/CurtainRight
          reDoradStandPosition: Canvas/ReDoradStand
          gameRoundTemplates:
            - {name: Space, template: theater-test/Space}
            - {name: Castle, template: theater-test/Castle}
            - {name: Ocean, template: theater-test/Ocean}
            - {name: Cars, template: theater-test/Cars}
          curtainLeftOpen: Canvas/LeftOpen
          curtainLeftClosed: Canvas/LeftClosed
          curtainRightOpen: Canvas/RightOpen
          curtainRightClosed: Canvas/RightClosed
          OpeningCurtain: ReDoradBow
          ClosingCurtain: ReDoradBow
      - name: Stage
        size: [0, 0]
        children:
          - name: Floor
            at: [0, -650]
            size: [2000, 60]
            BoxCollider2D: {size: [2000, 60]}
      - {name: WallLeft, at: [-800, 0], size: [0, 0]}
      - {name: WallRight, at: [800, 0], size: [0, 0]}
      - {name: LeftOpen, at: [-1500, 0], size: [0, 0]}
      - {name: LeftClosed, at: [-512, 0], size: [0, 0]}
      - {name: RightOpen, at: [1500, 0], size: [0, 0]}
      - {name: RightClosed, at: [512, 0], size: [0, 0]}
      - {name: CurtainLeft, at: [-512, 0], size: [1024, 1536], Image: {raycastTarget: false}}
      - {name: CurtainRight, at: [512, 0], size: [1024, 1536], Image: {raycastTarget: false}}
      - {name: ReDoradStand, at: [-700, 0], size: [0, 0]}
      - name: ReDorad
        at: [-1200, -500]
        size: [240, 320]
        Image: {color: "#ffffff00"}
        SkeletonGraphic: {character: cast/redorad, animation: idle}
        ReDorad:
          idleAnimation: idle
          bowAnimation: bow
          touchAnimation: tap-wave
          happyAnimations: [cheer, clap]
          wrongAnimation: dismay
          walkAnimation: walk
          TappingReDorad: TappingReDorad
          ReDoradWrong: ReDoradWrong
          ReDoradCorrect: ReDoradCorrect
          ReDoradBow: ReDoradBow
)";

}  // namespace

class Theater : public KitFixture {
protected:
    Theater() {
        // The comma expression registers the types and yields true, and the static makes this
        // happen once per process. GoogleTest builds a new fixture for each test, so a plain call
        // would register the types again every time.
        static const bool registered = (Minigames::Theater::RegisterTheaterTypes(), true);
        (void)registered;
        // The callback captures this fixture, so every new fixture has to hand over its own; one
        // kept from an earlier test would point to a destroyed object.
        DataManager::Use(store, [this](const std::string& message) { problems.push_back(message); });
        OpenSound({"cast/redorad/sounds.yaml"});
        Write("theater-test/actor.states.yaml", actorMachine);
        // These names must match the gameRoundTemplates in stageScene, which refer to each file as
        // theater-test/ plus the name.
        for (const char* show : {"Space", "Castle", "Ocean", "Cars"}) {
            Write(std::string("theater-test/") + show + ".template.yaml", ShowTemplate(show));
        }
    }
    // The round has to be stored before the canvas starts, because the manager picks its show from
    // the stored one: with Cars stored it stages Space. Empty writes nothing, so whatever an
    // earlier Open stored remains.
    void Open(TheaterRoundsNames stored) {
        if (stored != TheaterRoundsNames::Empty) {
            DataManager::SaveTheaterRound(stored);
        }
        StartCanvas(stageScene);
    }
    TheaterManager& Manager() const { return Get<TheaterManager>("Canvas/Manager"); }
    // Call it only after Open, as it dereferences the manager's current round.
    TheaterRoundManager& Show() const { return *Manager().CurrentGameRound(); }
    std::string ShowName() const { return Show().GetNode().Name(); }
    // The path is resolved at the moment of the call, and placing an actor can change it: Small
    // moves from Step1/Small to Step1/Place/Small when it stands right. Keep the returned
    // reference for an actor that is carried more than once. Inside the fixture this name hides
    // the free function that writes an actor's YAML.
    FruitBase& Actor(const std::string& path) const {
        return Get<FruitBase>("Canvas/Stage/" + ShowName() + "/" + path);
    }
    // Steps count from 1 here, as in the node names, while CurrentStepIndex counts from 0, so
    // Place(1) belongs to index 0.
    FruitStagespot& Place(int step, const std::string& name = "Place") const {
        return Get<FruitStagespot>("Canvas/Stage/" + ShowName() + "/Step" + std::to_string(step) + "/" +
                                   name);
    }
    std::string HostClip() const {
        return Find("Canvas/ReDorad")->GetComponent<SkeletonGraphic>()->CurrentName();
    }
    ReDorad& Host() const { return Get<ReDorad>("Canvas/ReDorad"); }
    float CurtainRightX() const { return Find("Canvas/CurtainRight")->AnchoredPosition().x; }
    // World units serve as screen units here, so only z has to be dropped before a node's position
    // goes to Press or Drag.
    static glm::vec2 ScreenPoint(const Node& node) { return glm::vec2(node.WorldPosition()); }
    /// Carries an actor so that it hovers over the place (it is held above the finger).
    void PutOn(FruitBase& actor, FruitStagespot& place) {
        // The finger has to stop below the place by the actor's offset. With an offset of 100 it
        // would end 100 under the place's centre, and the actor itself would hover right on it.
        glm::vec2 over = ScreenPoint(place.GetNode()) - glm::vec2(0, actor.DragPositionYOffset());
        Drag(ScreenPoint(actor.GetNode()), over);
    }
    /// ReDorad walks on and the curtain opens.
    void Arrive() { Run(3.5); }
};

TEST_F(Theater, EachVisitStagesTheShowAfterTheOneStoredAndTheLastLeadsBackToTheFirst) {
    struct Case {
        TheaterRoundsNames stored;
        const char* staged;
    };
    // Empty has to come first: Open stores nothing for it, so after another case the previous
    // round would still be in the store. The later cases simply overwrite each other. Cars to
    // Space is the step from the last show back to the first.
    for (Case c : {Case{TheaterRoundsNames::Empty, "Space"}, Case{TheaterRoundsNames::Space, "Castle"},
                   Case{TheaterRoundsNames::Ocean, "Cars"}, Case{TheaterRoundsNames::Cars, "Space"}}) {
        Open(c.stored);
        EXPECT_EQ(ShowName(), c.staged);
        EXPECT_EQ(Find("Canvas/Stage")->Children().front().get(), &Show().GetNode())
            << "drawn behind the stage";
        // The name stays that of the stored round and not of the one on stage: with Space stored,
        // Castle is staged and the name is still Space.
        EXPECT_EQ(Manager().CurrentGameRoundName(), c.stored);
    }
    EXPECT_EQ(Problems(), "");
}

// A second manager in the scene goes without a word and stages nothing: the
// first one's show is the only one on the stage.
TEST_F(Theater, ASecondManagerGoesQuietlyAndStagesNoShowOfItsOwn) {
    std::string scene = stageScene;
    const std::string second =
        "      - name: Manager2\n        TheaterManager:\n"
        "          floorArea: Canvas/Stage/Floor\n"
        "          gameRoundTemplates: [{name: Space, template: theater-test/Space}]\n";
    // The second manager is appended with the same indentation, so it joins the list of the first
    // one's scene and comes after it.
    StartCanvas(scene + second);
    EXPECT_EQ(Find("Canvas/Manager2"), nullptr) << "its object is destroyed";
    EXPECT_EQ(TheaterManager::Instance(), &Manager());
    // A show staged by the second manager would make three children.
    EXPECT_EQ(Find("Canvas/Stage")->Children().size(), 2u) << "the floor and the first manager's show";
    EXPECT_EQ(Problems(), "") << "nothing is logged";
}

TEST_F(Theater, ReDoradWalksOnKeepsWalkingThroughATapAndBowsAsTheCurtainOpens) {
    Open(TheaterRoundsNames::Empty);
    EXPECT_EQ(HostClip(), "walk");
    // ReDorad has 500 units to walk, from x -1200 to -700, and the tap catches him on the way. The
    // position check further down shows that the tap changes his clip but does not hold up the
    // walk.
    Run(0.4);
    Press(ScreenPoint(Host().GetNode()) + glm::vec2(0, 100));
    Release();
    EXPECT_EQ(HostClip(), "tap-wave");
    Run(0.8);
    EXPECT_NEAR(Find("Canvas/ReDorad")->AnchoredPosition().x, -700, 1);
    EXPECT_EQ(HostClip(), "bow");
    // The curtain opens from 512 to 1500 in about two seconds. Walk and curtain take about 0.4 +
    // 0.8 + 2.1 = 3.3 seconds in this test, which fits into the 3.5 of Arrive.
    Run(2.1);
    EXPECT_NEAR(CurtainRightX(), 1500, 1);
    Run(3);
    EXPECT_EQ(HostClip(), "idle");
    EXPECT_TRUE(Host().IsIdling());
    EXPECT_EQ(Problems(), "");
}

TEST_F(Theater, AWrongActorStandsInFrontMisplacedAndHoldsTheStepUntilTheRightOneReplacesIt) {
    Open(TheaterRoundsNames::Empty);
    Arrive();
    // Place(1) wants a FruitSmall, so the big bean is wrong here, although it is one of the step's
    // own actors.
    PutOn(Actor("Step1/Bean"), Place(1));
    // The old path still finds the bean, because a wrong actor remains a child of the step. A
    // right one would have moved under the place.
    FruitBase& bean = Actor("Step1/Bean");
    EXPECT_EQ(HostClip(), "dismay");
    EXPECT_TRUE(bean.IsPlacedWrong());
    EXPECT_EQ(bean.GetNode().Parent(), Place(1).GetNode().Parent()) << "beside the place, in front";
    // The last child is drawn last, so the bean covers the place.
    EXPECT_EQ(bean.GetNode().Parent()->Children().back().get(), &bean.GetNode());
    EXPECT_FALSE(Place(1).IsHeartShown());
    // Three seconds is longer than the curtain needs to close, so this also rules out a step that
    // moves on late.
    Run(3);
    EXPECT_EQ(Show().CurrentStepIndex(), 0);

    // Taken off, it frees the place and loses its misplaced look.
    Drag(ScreenPoint(bean.GetNode()), middle + glm::vec2(-200, -300));
    EXPECT_FALSE(Place(1).IsPiecePlaced());
    EXPECT_FALSE(bean.IsPlacedWrong());

    PutOn(Actor("Step1/Small"), Place(1));
    EXPECT_TRUE(Place(1).IsHeartShown());
    // Either clip of happyAnimations may be played, so both count, and the message prints the one
    // that was found.
    EXPECT_TRUE(HostClip() == "cheer" || HostClip() == "clap") << HostClip();
    EXPECT_EQ(Show().CurrentStepIndex(), 0);
    PutOn(bean, Place(1, "Place2"));
    // The index moves on as soon as the last place is right, while the scenery of Step2 appears
    // only after the curtain has closed.
    EXPECT_EQ(Show().CurrentStepIndex(), 1);
    EXPECT_FALSE(bean.IsInteractive()) << "the finished step's actors are locked";
    EXPECT_FALSE(Actor("Step1/Place/Small").IsInteractive());
    EXPECT_EQ(Problems(), "");
}

TEST_F(Theater, ARightActorTakenOffAgainPutsTheHeartOutAndTheStepNeedsItBack) {
    Open(TheaterRoundsNames::Empty);
    Arrive();
    FruitBase& small = Actor("Step1/Small");
    PutOn(small, Place(1));
    EXPECT_TRUE(Place(1).IsCorrectPiecePlaced());
    EXPECT_EQ(small.GetNode().Parent(), &Place(1).GetNode());
    // The finger ends at x -200, outside the place, which spans -100 to 100, so the actor comes
    // off instead of landing there again.
    Drag(ScreenPoint(small.GetNode()), middle + glm::vec2(-200, -300));
    EXPECT_FALSE(Place(1).IsCorrectPiecePlaced());
    EXPECT_FALSE(Place(1).IsHeartShown());
    PutOn(Actor("Step1/Bean"), Place(1, "Place2"));
    // What counts is what stands on the places now, so the earlier right placement of the small
    // fruit does not help.
    EXPECT_EQ(Show().CurrentStepIndex(), 0) << "the small fruit is missing";
    PutOn(small, Place(1));
    EXPECT_EQ(Show().CurrentStepIndex(), 1);
    EXPECT_EQ(Problems(), "");
}

TEST_F(Theater, AnActorLetGoBeyondTheRightWallFallsAtTheWall) {
    Open(TheaterRoundsNames::Empty);
    Arrive();
    FruitBase& bean = Actor("Step1/Bean");
    // The finger goes 950 to the right of the middle, past the wall at 800. The first check comes
    // before the fall is run, so the actor is already brought back to the wall on release; the
    // second shows that it then falls straight down.
    Drag(ScreenPoint(bean.GetNode()), middle + glm::vec2(950, 0));
    EXPECT_NEAR(bean.GetNode().WorldPosition().x, middle.x + 800, 1);
    Run(2);
    EXPECT_TRUE(bean.IsStanding());
    EXPECT_NEAR(bean.GetNode().WorldPosition().x, middle.x + 800, 1);
}

TEST_F(Theater, TheCurtainClosesBetweenStepsAndTheFinishedShowIsStoredForTheTown) {
    // With Cars stored the visit stages Space, so the paths below can name that show outright.
    Open(TheaterRoundsNames::Cars);
    Arrive();
    PutOn(Actor("Step1/Small"), Place(1));
    PutOn(Actor("Step1/Bean"), Place(1, "Place2"));
    // The checks at 1.9 and 2.1 seconds bracket the change of scenery. At the first the curtain is
    // within 10 units of closed and Step2 is still off; at the second the steps have been swapped.
    // An earlier swap would be seen through the gap.
    Run(1.9);
    EXPECT_NEAR(CurtainRightX(), 512, 10) << "all but closed";
    EXPECT_FALSE(Find("Canvas/Stage/Space/Step2")->ActiveSelf());
    Run(0.2);
    EXPECT_TRUE(Find("Canvas/Stage/Space/Step2")->ActiveSelf());
    EXPECT_FALSE(Find("Canvas/Stage/Space/Step1")->ActiveSelf()) << "its scenery gave way to the next";
    EXPECT_EQ(HostClip(), "bow");
    Run(2.1);
    EXPECT_NEAR(CurtainRightX(), 1500, 1) << "open again";
    EXPECT_EQ(DataManager::LoadTheaterRound(), TheaterRoundsNames::Cars) << "nothing stored before the end";

    FruitBase& broccoli = Actor("Step2/Broccoli");
    PutOn(broccoli, Place(2));
    // Place2 of the first step and Place of the second lie at the same point, (400, -200), so a
    // drop there could reach either one.
    EXPECT_EQ(Place(2).PlacedPiece(), &broccoli) << "not the bean's old place";
    // The round is stored with the last right actor, before the closing curtain has run. It is the
    // show just finished, so the next visit would stage Castle.
    EXPECT_EQ(DataManager::LoadTheaterRound(), TheaterRoundsNames::Space);
    EXPECT_TRUE(DataManager::IsSceneShowingFirstTime());
    EXPECT_EQ(HostClip(), "bow");
    Run(2.1);
    EXPECT_NEAR(CurtainRightX(), 512, 1);
    EXPECT_EQ(Problems(), "");
}

}  // namespace Tolvo::Tests
