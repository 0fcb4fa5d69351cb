// The sleeping room: animals into their own and others' beds, the count of
// sleepers with Vuve's bed and the curtains, Vuve put to bed, and the star
// door into the pet builder.

#include "app/EventManager.h"
#include "engine/motion/SkeletonPlayer.h"
#include "engine/motion/StateMachine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/animalshop/AnimalBase.h"
#include "minigames/animalshop/AnimalShopManager.h"
#include "minigames/animalshop/AnimalSleepspot.h"
#include "tests/minigames/animalshop/AnimalShopFixture.h"

#include <algorithm>
#include <set>

namespace Tolvo::Tests {

using namespace Engine;
using Minigames::AnimalShop::AnimalBase;
using Minigames::AnimalShop::AnimalShopManager;
using Minigames::AnimalShop::AnimalSleepspot;

namespace {

std::string AnimalTemplate(const std::string& type) {
    return R"(node:
  name: Animal)" +
           type + R"(
  size: [200, 200]
  Image: {}
  StateMachine: {machine: animalshop/animal}
  AnimalBase: {typeOf: )" +
           type + R"(, floorShadow: ./Shadow}
  AnimalAnimator: {AnimalSleeping: AnimalShopSleeping, TapAnimal: AnimalShopTapAnimal}
  FallingBehaviour: {}
  children:
    - {name: Shadow, at: [0, -110], size: [160, 30], Image: {raycastTarget: false}}
    - name: Body
      size: [200, 200]
      children: [{name: Eyes, size: [100, 40], Image: {raycastTarget: false}}]
    - {name: Snore, size: [60, 60], Image: {raycastTarget: false}}
)";
}

// The floor along the bottom with two starting places, two beds, Vuve's bed
// hanging high on the right, Vuve on the floor, the star door and the
// builder, both hidden.
const char* roomScene = R"(      - name: Manager
        AnimalShopManager:
          floorHolder: Canvas/Room/Floor
          allAnimalTypes:
            - {typeOf: Shape1, animalTemplate: animalshop-test/animal-1}
            - {typeOf: Shape2, animalTemplate: animalshop-test/animal-2}
          stageArea: Canvas/Room
          toolArea: Canvas/Builder
          starDoor: Canvas/StarDoor
          AnimalSnoring: AnimalShopSnoring
      - name: Room
        size: [0, 0]
        children:
          - name: Floor
            at: [0, -650]
            size: [2000, 60]
            BoxCollider2D: {size: [2000, 60]}
            children:
              - {name: Spot1, at: [-800, 200], size: [0, 0], AnimalSpawnspot: {}}
              - {name: Spot2, at: [-450, 200], size: [0, 0], AnimalSpawnspot: {}}
          - name: Bed1
            at: [150, -250]
            size: [300, 250]
            BoxCollider2D: {size: [300, 250], layer: Dropspot}
            AnimalSleepspot: {typeOfAnimal: Shape1}
            children: [{name: Curtain, active: false, size: [300, 250], Image: {raycastTarget: false}}]
          - name: Bed2
            at: [550, -250]
            size: [300, 250]
            BoxCollider2D: {size: [300, 250], layer: Dropspot}
            AnimalSleepspot: {typeOfAnimal: Shape2}
            children: [{name: Curtain, active: false, size: [300, 250], Image: {raycastTarget: false}}]
          - {name: BedDown, at: [700, 350], size: [0, 0]}
          - name: Hanger
            at: [700, 1300]
            size: [400, 300]
            Image: {color: "#00000000", raycastTarget: false}
            children:
              - name: VuveBed
                size: [400, 300]
                BoxCollider2D: {size: [400, 300], layer: Characterspot}
                VuveBed: {bedDownPosition: Canvas/Room/BedDown}
          - name: Vuve
            at: [-150, -450]
            size: [240, 320]
            Image: {color: "#ffffff00"}
            SkeletonGraphic: {character: cast/vuve, animation: idle}
            FallingBehaviour: {}
            VuveBase: {}
            VuveAnimator:
              idleAnimation: idle
              blinkAnimation: blink
              dragAnimation: drag
              dropAnimation: drop
              danceAnimation: dance
              sleepAnimation: sleep
              idleTouchAnimations: [scratch, tap-jump]
              happy1Animations: [clap, cheer]
              happy2Animations: [puzzled, nod]
              VuveSleeping: VuveSleeping
              TappingVuve: TappingVuve
              PlacingAnimalRight: PlacingAnimalRight
              PlacingAnimalWrong: PlacingAnimalWrong
      - name: StarDoor
        active: false
        at: [-700, 400]
        size: [0, 0]
        children: [{name: Button, size: [300, 300], Image: {}, Button: {interactable: false}}]
      - {name: Builder, active: false, size: [0, 0]}
)";

}  // namespace

class SleepingRoom : public AnimalShopFixture {
protected:
    void SetUp() override {
        Write("animalshop-test/animal-1.template.yaml", AnimalTemplate("Shape1"));
        Write("animalshop-test/animal-2.template.yaml", AnimalTemplate("Shape2"));
        StartCanvas(roomScene);
    }
    AnimalShopManager& Manager() const { return Get<AnimalShopManager>("Canvas/Manager"); }
    AnimalBase& Animal(int index) const {
        return *Manager().AllAnimals().at(static_cast<std::size_t>(index));
    }
    AnimalSleepspot& Bed(int number) const {
        return Get<AnimalSleepspot>("Canvas/Room/Bed" + std::to_string(number));
    }
    static glm::vec2 ScreenPoint(const Node& node) { return glm::vec2(node.WorldPosition()); }
    std::string PoseOf(int index) const {
        return Animal(index).GetNode().GetComponent<StateMachine>()->CurrentStateName();
    }
    std::string VuveClip() const { return Active().FindObjectOfType<SkeletonGraphic>()->CurrentName(); }
    /// Carries an animal so that it hovers over the bed (it is held above the finger).
    void PutInBed(int index, int bed) {
        glm::vec2 over = ScreenPoint(Bed(bed).GetNode()) - glm::vec2(0, Animal(index).DragPositionYOffset());
        Drag(ScreenPoint(Animal(index).GetNode()), over);
    }
    void AllToOwnBeds() {
        PutInBed(0, 1);
        PutInBed(1, 2);
    }
    float HangerY() const { return Find("Canvas/Room/Hanger")->WorldPosition().y; }
};

// A second manager is destroyed, but its set-up runs to its end first: its
// lookups run, and it finds no floor of its own; the first room is untouched.
TEST_F(SleepingRoom, ASecondManagerStillSetsItselfUpBeforeItGoes) {
    FreshRun();
    StartCanvas(std::string(roomScene) + "      - {name: Second, AnimalShopManager: {}}\n");
    EXPECT_EQ(Find("Canvas/Second"), nullptr);
    EXPECT_EQ(AnimalShopManager::Instance(), &Manager());
    EXPECT_EQ(Manager().AllAnimals().size(), 2u);
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "Duplicate AnimalShopManager class detected, destroying object: Second",
                            "Floor has no collider attached, please attach it"}));
}

TEST_F(SleepingRoom, AnimalsInOtherBedsLieDownAwakeAndVuveWondersButTheBedStaysUp) {
    float hangerAtStart = HangerY();
    PutInBed(0, 2);
    EXPECT_EQ(PoseOf(0), "Laying");
    EXPECT_EQ(VuveClip(), "puzzled");
    PutInBed(1, 1);
    EXPECT_EQ(PoseOf(1), "Laying");
    EXPECT_EQ(Manager().SleepingAnimalsInBedCount(), 0);
    EXPECT_FALSE(Bed(1).IsCurtainShown());
    EXPECT_FALSE(Bed(2).IsCurtainShown());
    Run(3);
    EXPECT_FLOAT_EQ(HangerY(), hangerAtStart);

    // Taking a lying animal out leaves the count as it was.
    Drag(ScreenPoint(Animal(0).GetNode()), middle + glm::vec2(-300, -300));
    EXPECT_EQ(Manager().SleepingAnimalsInBedCount(), 0);
    EXPECT_EQ(Problems(), "");
}

TEST_F(SleepingRoom, EverySleeperBringsTheBedDownOnceAndOneTakenOutFallsWhereItWasLetGo) {
    AllToOwnBeds();
    EXPECT_EQ(PoseOf(0), "Sleeping");
    EXPECT_EQ(VuveClip(), "clap");
    EXPECT_TRUE(Bed(1).IsCurtainShown());
    EXPECT_EQ(Manager().SleepingAnimalsInBedCount(), 2);
    Run(2.5);
    EXPECT_NEAR(HangerY(), Find("Canvas/Room/BedDown")->WorldPosition().y, 1);
    EXPECT_GT(LoudnessOf("AnimalShopSnoring"), 0.5f) << "the snoring has faded in";

    // Out of bed and let go over the open floor: it falls there, not home.
    glm::vec2 letGo = middle + glm::vec2(-250, -200);
    Drag(ScreenPoint(Animal(0).GetNode()), letGo);
    EXPECT_EQ(Manager().SleepingAnimalsInBedCount(), 1);
    EXPECT_FALSE(Bed(1).IsCurtainShown());
    Run(2.5);
    EXPECT_NEAR(Animal(0).GetNode().WorldPosition().x, letGo.x, 1);
    EXPECT_LT(Animal(0).GetNode().WorldPosition().y, letGo.y + Animal(0).DragPositionYOffset() - 100);
    EXPECT_TRUE(Animal(0).IsStanding());
    EXPECT_LT(LoudnessOf("AnimalShopSnoring"), 0.1f) << "the snoring has faded out";

    // Back to bed: sleeping again, and the bed, moved away, does not come down twice.
    Node& hanger = *Find("Canvas/Room/Hanger");
    hanger.SetWorldPosition(hanger.WorldPosition() + glm::vec3(0, 600, 0));
    float moved = HangerY();
    PutInBed(0, 1);
    EXPECT_EQ(Manager().SleepingAnimalsInBedCount(), 2);
    Run(2.5);
    EXPECT_FLOAT_EQ(HangerY(), moved);
    EXPECT_EQ(Problems(), "");
}

TEST_F(SleepingRoom, AnAnimalLetGoOverAnOccupiedBedFallsToTheFloor) {
    PutInBed(0, 1);
    glm::vec2 letGo = ScreenPoint(Bed(1).GetNode()) - glm::vec2(0, Animal(1).DragPositionYOffset());
    Drag(ScreenPoint(Animal(1).GetNode()), letGo);
    EXPECT_NE(Animal(1).GetNode().Parent(), &Bed(1).GetNode());
    Run(2);
    EXPECT_TRUE(Animal(1).IsStanding());
    EXPECT_NEAR(Animal(1).GetNode().WorldPosition().x, letGo.x, 1);
}

TEST_F(SleepingRoom, VuveInBedOpensTheStarDoorWhichATwiceTappedButtonEntersOnce) {
    AllToOwnBeds();
    Run(2.5);
    Drag(ScreenPoint(*Find("Canvas/Room/Vuve")), ScreenPoint(*Find("Canvas/Room/Hanger/VuveBed")));
    EXPECT_EQ(VuveClip(), "sleep");
    ASSERT_TRUE(Find("Canvas/StarDoor")->ActiveSelf());
    Manager().ActivateStartDoor();  // the door's appearance has played

    glm::vec2 button = ScreenPoint(*Find("Canvas/StarDoor/Button"));
    Press(button);
    Release();
    Run(1);
    EXPECT_FALSE(Find("Canvas/Room")->ActiveSelf());
    ASSERT_TRUE(Find("Canvas/Builder")->ActiveSelf());
    EXPECT_EQ(LoudnessOf("AnimalShopTapAnimal"), 0) << "the room is hushed";
    EXPECT_GT(LoudnessOf("AnimalShopPlacing"), 0) << "the builder is heard";

    // A second tap, on the button or by its handler, would switch the
    // builder on once more.
    Find("Canvas/Builder")->SetActive(false);
    Press(button);
    Release();
    Manager().EnterToolDoor();
    Run(1);
    EXPECT_FALSE(Find("Canvas/Builder")->ActiveSelf());
}

TEST_F(SleepingRoom, ASecondVisitInOneRunHearsTheRoomAndNotTheBuilderAsTheFirstDid) {
    EXPECT_GT(LoudnessOf("AnimalShopTapAnimal"), 0);
    EXPECT_EQ(LoudnessOf("AnimalShopPlacing"), 0);
    AllToOwnBeds();
    Run(2.5);
    Drag(ScreenPoint(*Find("Canvas/Room/Vuve")), ScreenPoint(*Find("Canvas/Room/Hanger/VuveBed")));
    Manager().EnterToolDoor();
    Run(1);
    EXPECT_EQ(LoudnessOf("AnimalShopTapAnimal"), 0);
    EXPECT_EQ(LoudnessOf("TappingVuve"), 0);
    EXPECT_GT(LoudnessOf("AnimalShopPlacing"), 0);

    StartCanvas(roomScene);
    EXPECT_GT(LoudnessOf("AnimalShopTapAnimal"), 0);
    EXPECT_GT(LoudnessOf("TappingVuve"), 0);
    EXPECT_EQ(LoudnessOf("AnimalShopPlacing"), 0);
    EXPECT_EQ(LoudnessOf("AnimalShopSnoring"), 0) << "the snoring waits for the sleepers again";
}

}  // namespace Tolvo::Tests

namespace Tolvo::Tests {

TEST_F(SleepingRoom, TheRadioSetsTheFloorDancingButNotTheSleepersNorVuveInHerBed) {
    PutInBed(0, 1);
    EventManager::SetMusicPlaying(true);
    Frame();
    EXPECT_EQ(VuveClip(), "dance");
    EXPECT_EQ(PoseOf(1), "Dancing");
    EXPECT_EQ(PoseOf(0), "Sleeping");
    EventManager::SetMusicPlaying(false);
    Frame();
    EXPECT_EQ(VuveClip(), "idle");
    EXPECT_EQ(PoseOf(1), "Standing");

    // A tap plays one of Vuve's tap reactions, and she idles again after it.
    Press(ScreenPoint(*Find("Canvas/Room/Vuve")) + glm::vec2(0, 100));
    Release();
    std::string tapped = VuveClip();
    EXPECT_TRUE(tapped == "scratch" || tapped == "tap-jump") << tapped;
    Run(4);
    EXPECT_TRUE(VuveClip() == "idle" || VuveClip() == "blink") << VuveClip();

    PutInBed(1, 2);
    Run(2.5);
    Drag(ScreenPoint(*Find("Canvas/Room/Vuve")), ScreenPoint(*Find("Canvas/Room/Hanger/VuveBed")));
    EventManager::SetMusicPlaying(true);
    Frame();
    EXPECT_EQ(VuveClip(), "sleep") << "in her bed the radio only is remembered";
}

}  // namespace Tolvo::Tests

namespace Tolvo::Tests {

// Vuve's own sounds: a tap scratches with "scratch" when the first tap
// reaction is drawn and jumps with "jump" for any other; an animal in its
// own bed cheers her, one in another's bed puzzles her; a drag's release is
// no tap; and held over her bed she sleeps with her sleeping hum, which
// stops as she is carried away and starts again when she is back over it.
TEST_F(SleepingRoom, VuveAnswersTapsBedsAndHerOwnBedEachWithItsSound) {
    std::vector<std::string> heard;
    int listener = sound.AddStartListener([&](std::string_view group, std::string_view variation) {
        heard.push_back(std::string(group) + "/" + std::string(variation));
    });
    auto heardOf = [&](const std::string& group) {
        return std::count_if(heard.begin(), heard.end(),
                             [&](const std::string& name) { return name.starts_with(group + "/"); });
    };
    Node& vuveNode = *Find("Canvas/Room/Vuve");
    glm::vec2 vuve = ScreenPoint(vuveNode) + glm::vec2(0, 100);
    std::set<std::string> reactions;
    for (int tap = 0; tap < 12; ++tap) {
        heard.clear();
        Press(vuve);
        Release();
        Frame();  // a sound starts on the frame after it is asked for
        std::string clip = VuveClip();
        reactions.insert(clip);
        ASSERT_EQ(heard.size(), 1u) << clip;
        EXPECT_EQ(heard[0], clip == "scratch" ? "TappingVuve/scratch" : "TappingVuve/jump") << clip;
        Run(0.3f);
    }
    EXPECT_EQ(reactions, (std::set<std::string>{"scratch", "tap-jump"}));

    heard.clear();
    PutInBed(0, 2);
    Frame();
    EXPECT_EQ(heardOf("PlacingAnimalWrong"), 1);
    EXPECT_EQ(heardOf("PlacingAnimalRight"), 0);
    Drag(ScreenPoint(Animal(0).GetNode()), middle + glm::vec2(-300, -300));
    Run(2);
    heard.clear();
    AllToOwnBeds();
    Frame();
    EXPECT_EQ(heardOf("PlacingAnimalRight"), 2);
    EXPECT_EQ(heardOf("PlacingAnimalWrong"), 0);
    Run(2.5);  // the bed comes down

    heard.clear();
    vuve = ScreenPoint(vuveNode) + glm::vec2(0, 100);
    Drag(vuve, vuve + glm::vec2(350, 0));
    Run(2);
    EXPECT_EQ(heardOf("TappingVuve"), 0) << "letting go after a drag is no tap";

    heard.clear();
    vuve = ScreenPoint(vuveNode) + glm::vec2(0, 100);
    glm::vec2 bed = ScreenPoint(*Find("Canvas/Room/Hanger/VuveBed"));
    glm::vec2 away = middle + glm::vec2(-600, 0);
    auto moveInSteps = [&](glm::vec2 from, glm::vec2 to) {
        for (int step = 1; step <= 6; ++step) {
            MoveTo(from + (to - from) * (static_cast<float>(step) / 6));
        }
    };
    Press(vuve);
    moveInSteps(vuve, bed);
    Frame();
    EXPECT_EQ(VuveClip(), "sleep");
    EXPECT_TRUE(sound.IsPlaying("VuveSleeping"));
    moveInSteps(bed, away);
    EXPECT_EQ(VuveClip(), "drag");
    EXPECT_FALSE(sound.IsPlaying("VuveSleeping"));
    moveInSteps(away, bed);
    Frame();
    EXPECT_EQ(VuveClip(), "sleep");
    EXPECT_TRUE(sound.IsPlaying("VuveSleeping"));
    EXPECT_EQ(heardOf("VuveSleeping"), 2);
    moveInSteps(bed, away);
    Release();
    sound.RemoveStartListener(listener);
    EXPECT_EQ(Problems(), "");
}

}  // namespace Tolvo::Tests
