// The pet builder: a base on the stage shows its body and the parts shelf,
// parts go anywhere on the body up to ten, the cash machine comes and goes
// with the first part, and the paid pet is saved with its parts in the
// order they were put on, in hundreds of the body's units.

#include "app/EventManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "minigames/animalshop/AnimalBody.h"
#include "minigames/animalshop/AnimalBodyBase.h"
#include "minigames/animalshop/AnimalBodyPart.h"
#include "minigames/animalshop/AnimalToolManager.h"
#include "save/DataManager.h"
#include "tests/minigames/animalshop/AnimalShopFixture.h"

namespace Tolvo::Tests {

using namespace Engine;
using Minigames::AnimalShop::AnimalBody;
using Minigames::AnimalShop::AnimalBodyPart;
using Minigames::AnimalShop::AnimalBodyPartspot;
using Minigames::AnimalShop::AnimalToolManager;

namespace {

// The type goes in twice, as the end of the node's name and as typeOf. The body starts inactive,
// with its image and its collider off, so a test that finds it active knows that choosing a base
// did it.
std::string BodyTemplate(const std::string& type) {
    return R"(node:
  name: Body)" +
           type + R"(
  active: false
  at: [0, 50]
  size: [500, 400]
  Image: {enabled: false}
  BoxCollider2D: {size: [500, 400], layer: Droparea, enabled: false}
  AnimalBody: {typeOf: )" +
           type + R"(}
  AnimalStagearea: {}
)";
}

// The name matters here: "Base" plus the type gives BaseShape1, the node that ChooseBody looks up
// under its spot on the shelf.
std::string BaseTemplate(const std::string& type) {
    return R"(node:
  name: Base)" +
           type + R"(
  size: [200, 200]
  Image: {}
  AnimalBodyBase: {typeOf: )" +
           type + R"(}
)";
}

// With partDragOffset at 0 a part sits at the finger, so the tests can use the point of release as
// the part's place on the body.
std::string PartTemplate(const std::string& type) {
    return R"(node:
  name: )" +
           type + R"(
  size: [80, 80]
  Image: {}
  BoxCollider2D: {size: [80, 80]}
  AnimalBodyPart: {typeOf: )" +
           type + R"(, partDragOffset: 0}
)";
}

// The stage in the middle with its pillow and its edge below, the base shelf
// and the parts shelf along the bottom, the cash machine at the right.
const char* builderScene = R"(      - name: Tools
        AnimalToolManager:
          legsImage: Canvas/Builder/Stage/Legs
          stageCollider: Canvas/Builder/Stage/Spot
          stageEdgeCollider: Canvas/Builder/Stage/Edge
          allBodyTypes:
            - {typeOf: Shape1, animalBodyTemplate: animalshop-test/body-1}
            - {typeOf: Shape2, animalBodyTemplate: animalshop-test/body-2}
          bodyBaseTemplates: [animalshop-test/base-1, animalshop-test/base-2]
          bodyPartTemplates: [animalshop-test/part-eye, animalshop-test/part-nut]
          baseShelf: Canvas/Builder/BaseShelf
          partsShelf: Canvas/Builder/PartsShelf
          cashMachineAnimator: Canvas/Builder/Machine
          bigSplashAnimation: Canvas/Builder/Splash
          cashMachinePanel: Canvas/Builder/Panel
      - name: Builder
        active: false
        size: [0, 0]
        children:
          - name: Stage
            at: [0, 150]
            size: [0, 0]
            children:
              - {name: Legs, active: false, at: [0, -200], size: [300, 100], Image: {raycastTarget: false}}
              - name: Spot
                size: [600, 500]
                BoxCollider2D: {size: [600, 500], layer: Dropspot}
                AnimalStagespot: {pillow: ./Pillow}
                children: [{name: Pillow, at: [0, -200], size: [400, 80], Image: {raycastTarget: false}}]
              - {name: Edge, at: [0, -290], size: [0, 0], BoxCollider2D: {size: [900, 60], layer: Stage, enabled: false}}
          - name: BaseShelf
            at: [0, -550]
            size: [1600, 300]
            Image: {}
            ScrollRect: {content: Canvas/Builder/BaseShelf/Row, vertical: false, movementType: Unrestricted}
            ShelfMover: {}
            children:
              - name: Row
                size: [600, 300]
                children:
                  - {name: Spot1, at: [-150, 0], Image: {}, AnimalBodyBasespot: {typeOf: Shape1}}
                  - {name: Spot2, at: [150, 0], Image: {}, AnimalBodyBasespot: {typeOf: Shape2}}
          - name: PartsShelf
            active: false
            at: [0, -550]
            size: [1600, 300]
            Image: {}
            ScrollRect: {content: Canvas/Builder/PartsShelf/Row, vertical: false, movementType: Unrestricted}
            ShelfMover: {}
            children:
              - name: Row
                size: [600, 300]
                children:
                  - {name: Eyes, at: [-150, 0], AnimalBodyPartspot: {typeOf: Eye1}}
                  - {name: Nuts, at: [150, 0], AnimalBodyPartspot: {typeOf: Nut1}}
          - name: Machine
            active: false
            at: [750, 100]
            size: [0, 0]
            StateMachine: {machine: animalshop/cash-machine}
            children: [{name: Button, size: [200, 200], Image: {}, Button: {interactable: false}}]
          - {name: Splash, active: false, size: [0, 0]}
          - {name: Panel, active: false, size: [0, 0]}
)";

}  // namespace

// Drives the builder with finger presses and moves on a small scene made of the templates above.
// Pieces are found by node path, so names in the scene, the templates and the helpers have to
// agree.
class PetBuilder : public AnimalShopFixture {
protected:
    // The templates are written before the canvas starts, because the tool manager in the scene
    // refers to them by path: animalshop-test/body-1 there is body-1.template.yaml here.
    void SetUp() override {
        Write("animalshop-test/body-1.template.yaml", BodyTemplate("Shape1"));
        Write("animalshop-test/body-2.template.yaml", BodyTemplate("Shape2"));
        Write("animalshop-test/base-1.template.yaml", BaseTemplate("Shape1"));
        Write("animalshop-test/base-2.template.yaml", BaseTemplate("Shape2"));
        Write("animalshop-test/part-eye.template.yaml", PartTemplate("Eye1"));
        Write("animalshop-test/part-nut.template.yaml", PartTemplate("Nut1"));
        StartCanvas(builderScene);
        Find("Canvas/Builder")->SetActive(true);  // through the star door
        // Called by hand once the builder is active, since the room and the star door that lead
        // here in the game are not part of this scene.
        Tools().InitializeBodies();
        Frame();
    }
    AnimalToolManager& Tools() const { return Get<AnimalToolManager>("Canvas/Tools"); }
    AnimalBodyPartspot& PartSpot(const std::string& name) const {
        return Get<AnimalBodyPartspot>("Canvas/Builder/PartsShelf/Row/" + name);
    }
    /// Pulls a piece up out of its shelf and carries it on.
    void PullOut(glm::vec2 from, glm::vec2 to) {
        // The finger first goes straight up, 60 and then 200 units from the start, across the
        // sideways direction in which the shelf scrolls. Then it covers the rest in six equal
        // steps, so the drag is seen along the way and not as one jump. From (-150, -550) to (0,
        // 150) around the middle, it lifts to (-150, -350) and each step adds (25, 83.3).
        Press(from);
        MoveTo(from + glm::vec2(0, 60));
        glm::vec2 lifted = from + glm::vec2(0, 200);
        MoveTo(lifted);
        for (int step = 1; step <= 6; ++step) {
            MoveTo(lifted + (to - lifted) * (static_cast<float>(step) / 6));
        }
        Release();
    }
    // For number 2 the path ends in Spot2/BaseShape2. The base is let go 150 above the middle,
    // which is the centre of the stage's drop spot.
    void ChooseBody(int number) {
        PullOut(CentreOf("Canvas/Builder/BaseShelf/Row/Spot" + std::to_string(number) + "/BaseShape" +
                         std::to_string(number)),
                middle + glm::vec2(0, 150));
    }
    // The copies of a part are stacked at their spot, so the same point picks up another copy on
    // each pull.
    glm::vec2 EyesAt() const { return CentreOf("Canvas/Builder/PartsShelf/Row/Eyes"); }
    glm::vec2 NutsAt() const { return CentreOf("Canvas/Builder/PartsShelf/Row/Nuts"); }
    /// A point on the body, by its offset from the body's middle.
    static glm::vec2 OnBody(glm::vec2 offset) { return middle + glm::vec2(0, 200) + offset; }
    bool MachineShown() const { return Find("Canvas/Builder/Machine")->ActiveSelf(); }
};

TEST_F(PetBuilder, ABaseOnTheStageShowsItsBodyAndTheTenCopiesOfEachPartStackedOnTheirShelf) {
    ChooseBody(2);
    AnimalBody* body = Tools().SelectedBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->TypeOf(), AnimalType::Shape2);
    EXPECT_TRUE(body->GetNode().ActiveSelf());
    EXPECT_TRUE(Find("Canvas/Builder/Stage/Legs")->ActiveSelf());
    EXPECT_FALSE(Find("Canvas/Builder/BaseShelf")->ActiveSelf());
    EXPECT_TRUE(Find("Canvas/Builder/PartsShelf")->ActiveSelf());
    // Each spot holds ten copies, as many as a body takes in all, so one kind alone could fill it.
    EXPECT_EQ(PartSpot("Eyes").SpawnedParts().size(), 10u);
    EXPECT_EQ(PartSpot("Nuts").SpawnedParts().size(), 10u);
    EXPECT_EQ(Problems(), "");
}

TEST_F(PetBuilder, TheFirstPartBringsTheMachineTakingTheOnlyOneOffSendsItAway) {
    ChooseBody(1);
    PullOut(EyesAt(), OnBody({-100, 50}));
    EXPECT_EQ(Tools().SelectedBodyParts().size(), 1u);
    EXPECT_TRUE(MachineShown());
    EXPECT_TRUE(Get<Button>("Canvas/Builder/Machine/Button").Interactable());
    // A placed copy leaves its spot's list, so nine of the ten remain.
    EXPECT_EQ(PartSpot("Eyes").SpawnedParts().size(), 9u);

    // While a copy is carried its spot shows none; put back, they show again.
    Press(OnBody({-100, 50}));
    // The finger is still down after this small move, so the part counts as carried and the copies
    // left at its spot are hidden.
    MoveTo(OnBody({-100, 50}) + glm::vec2(30, 30));
    EXPECT_FALSE(PartSpot("Eyes").SpawnedParts().front()->GetNode().ActiveSelf());
    // This point is outside both the body, which reaches 250 to each side of the middle, and the
    // stage's drop spot, which reaches 300, so letting go here takes the part off.
    MoveTo(middle + glm::vec2(-900, 600));
    Release();
    EXPECT_TRUE(Tools().SelectedBodyParts().empty());
    EXPECT_FALSE(MachineShown());
    EXPECT_EQ(PartSpot("Eyes").SpawnedParts().size(), 10u);
    EXPECT_TRUE(PartSpot("Eyes").SpawnedParts().front()->GetNode().ActiveSelf());
}

TEST_F(PetBuilder, AnEleventhPartGoesBackAndTheShelfFadesUntilOneComesOff) {
    ChooseBody(1);
    // Nuts go on at even steps and eyes at odd ones, five of each, in a row from -200 to 160
    // across the body. Five copies of each kind stay on the shelf.
    for (int i = 0; i < 10; ++i) {
        PullOut(i % 2 ? EyesAt() : NutsAt(), OnBody({-200 + 40 * i, 0}));
    }
    ASSERT_EQ(Tools().SelectedBodyParts().size(), 10u);
    // Half a second lets the fade finish before the alpha is read.
    Run(0.5);
    // The reference is kept through the drags below, so the same eye is checked first faded and
    // later at full strength.
    AnimalBodyPart& waiting = *PartSpot("Eyes").SpawnedParts().back();
    EXPECT_NEAR(waiting.GetNode().GetComponent<Image>()->GetColor().a, 0.6f, 0.01f);

    // The point (150, 100) lies well within the body's 500 by 400, so it is the count of ten and
    // not the place that turns this part away.
    PullOut(EyesAt(), OnBody({150, 100}));
    EXPECT_EQ(Tools().SelectedBodyParts().size(), 10u);
    EXPECT_EQ(PartSpot("Eyes").SpawnedParts().size(), 5u) << "the eleventh is back at its spot";

    // Dragging one part off brings the count to nine, below the limit, and the waiting copies fade
    // back to full.
    Drag(OnBody({-200, 0}), middle + glm::vec2(-900, 600));
    Run(0.5);
    EXPECT_EQ(Tools().SelectedBodyParts().size(), 9u);
    EXPECT_NEAR(waiting.GetNode().GetComponent<Image>()->GetColor().a, 1.0f, 0.01f);
}

// Order and units are both checked here. The eye goes on first, but moving it puts it behind the
// nut, so the saved order is nut, eye.
TEST_F(PetBuilder, ThePaidPetIsSavedOnceWithItsPartsInTheOrderTheyWereLastPutOn) {
    ChooseBody(2);
    PullOut(EyesAt(), OnBody({150, -50}));
    PullOut(NutsAt(), OnBody({-100, 80}));
    Drag(OnBody({150, -50}), OnBody({50, 120}));  // the eye moved: it is now the last
    // The click handler is invoked directly, with no finger on the button; this test is about what
    // follows the click.
    Get<Button>("Canvas/Builder/Machine/Button").OnClick().Invoke();
    EXPECT_TRUE(Find("Canvas/Builder/Splash")->ActiveSelf());
    // The splash in this scene is a bare node with no animation that could end, so its end is
    // reported by hand. That brings up the payment panel and sends the machine away.
    Tools().OnBigSplashEnd();
    EXPECT_TRUE(Find("Canvas/Builder/Panel")->ActiveSelf());
    EXPECT_FALSE(MachineShown());

    // The payment is announced twice on purpose: the first fills record 0, and the second must
    // leave record 1 empty.
    EventManager::CoinPaymentSucessfull.Raise(true);
    EventManager::CoinPaymentSucessfull.Raise(true);
    auto& records = DataManager::LoadAllAnimalData();
    ASSERT_TRUE(records[0]);
    EXPECT_FALSE(records[1]) << "saved once";
    const AnimalData& pet = *records[0];
    EXPECT_EQ(pet.animalType(), AnimalType::Shape2);
    ASSERT_EQ(pet.allPartsTypes().size(), 2u);
    EXPECT_EQ(pet.allPartsTypes()[0], AnimalPartType::Nut1);
    EXPECT_EQ(pet.allPartsTypes()[1], AnimalPartType::Eye1);
    // Positions are offsets from the body's middle divided by 100: the nut at (-100, 80) is saved
    // as (-1.0, 0.8), and the eye, moved to (50, 120), as (0.5, 1.2). The tolerance of 0.02 allows
    // two units of drift.
    EXPECT_NEAR(pet.allPartsPositions()[0].x, -1.0f, 0.02f);
    EXPECT_NEAR(pet.allPartsPositions()[0].y, 0.8f, 0.02f);
    EXPECT_NEAR(pet.allPartsPositions()[1].x, 0.5f, 0.02f);
    EXPECT_NEAR(pet.allPartsPositions()[1].y, 1.2f, 0.02f);

    // The placed parts stay where they are for the rest of the visit.
    Drag(OnBody({50, 120}), middle + glm::vec2(-900, 600));
    // The same drag off the body takes a part away before payment; after it, both parts must still
    // be counted.
    EXPECT_EQ(Tools().SelectedBodyParts().size(), 2u);
}

}  // namespace Tolvo::Tests
