#include "app/AppServices.h"
#include "app/AppTypes.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/motion/StateMachine.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/Frame.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Routines.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "save/DataManager.h"
#include "town/CameraMove.h"
#include "town/TownTypes.h"
#include "town/characters/CharacterBase.h"
#include "town/creations/Animal.h"
#include "town/props/Fountain.h"
#include "town/shops/AnimalShopMap.h"
#include "town/vehicles/CarBase.h"

#include "tests/town/TownFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace Tolvo;
using namespace Tolvo::Engine;

namespace {

TEST_F(Town, ASlowPanMovesTheTownUnderTheFingerAndIsSavedWithoutAFlick) {
    glm::vec3 start = MainCamera().GetNode().WorldPosition();
    glm::vec2 center{1024, 768};
    Slide(1, center, center + glm::vec2(-256, 0), 20);  // 20 frames: two thirds of a second
    glm::vec3 after = MainCamera().GetNode().WorldPosition();
    EXPECT_NEAR(after.x - start.x, 1.0f, 0.02f);  // 256 screen units are one world unit at size 3
    Run(0.5f);
    EXPECT_FLOAT_EQ(MainCamera().GetNode().WorldPosition().x, after.x);
    glm::vec2 saved = DataManager::LoadMovableObjectPosition("Main Camera", {0, 0, 0});
    EXPECT_NEAR(saved.x, after.x, 1e-4);
}

TEST_F(Town, AQuickPanFlicksOnAtATenthOfAUnitAFrame) {
    glm::vec2 center{1024, 768};
    Slide(1, center, center + glm::vec2(-128, 0), 5, false);
    // The finger lifts while still moving: 64 units on within the last frame.
    EventSystem::Get().FingerUp(1, center + glm::vec2(-192, 0));
    Run(frame);
    ASSERT_TRUE(Map::CameraMove::Instance()->IsMapScrolling());
    float lifted = MainCamera().GetNode().WorldPosition().x;
    Run(frame);
    EXPECT_NEAR(MainCamera().GetNode().WorldPosition().x - lifted, 0.1f, 1e-3);
    Run(3);
    EXPECT_FALSE(Map::CameraMove::Instance()->IsMapScrolling());
    // Three times the last finger-to-start offset (a quarter unit) past where the pan ended.
    EXPECT_NEAR(MainCamera().GetNode().WorldPosition().x - lifted, 0.75f, 0.01f);
}

TEST_F(Town, ASecondFingerStopsThePanUntilEveryFingerHasLifted) {
    glm::vec2 center{1024, 768};
    Slide(1, center, center + glm::vec2(-100, 0), 5, false);
    float before = MainCamera().GetNode().WorldPosition().x;
    EventSystem::Get().FingerDown(2, center + glm::vec2(0, 300));
    Run(frame);
    EventSystem::Get().FingerMove(1, center + glm::vec2(-300, 0));
    Run(frame);
    EXPECT_FLOAT_EQ(MainCamera().GetNode().WorldPosition().x, before);
    EventSystem::Get().FingerUp(2, center + glm::vec2(0, 300));
    Run(frame);
    EventSystem::Get().FingerMove(1, center + glm::vec2(-400, 0));
    Run(frame);
    EXPECT_FLOAT_EQ(MainCamera().GetNode().WorldPosition().x, before);
}

TEST_F(Town, APressGoesToTheLowestMovableThingUnderTheFingerWhichThenFollowsIt) {
    glm::vec2 press = ScreenOf({3, 0.1f});  // over both stickers and the sign
    glm::vec3 highBefore = At("Things/High").WorldPosition();
    Slide(1, press, ScreenOf({1, -1}), 10);
    Run(1);
    EXPECT_NEAR(At("Things/Low").WorldPosition().x, 1, 0.05f);
    EXPECT_NEAR(At("Things/Low").WorldPosition().y, -1 + 0.2f, 0.05f);  // held a little above the finger
    EXPECT_EQ(At("Things/High").WorldPosition(), highBefore);
    EXPECT_NEAR(At("Things/Low").LocalScale().x, 1, 1e-3);  // back to size after the bounce
    // The camera did not pan while the sticker was held, and the drop was saved.
    EXPECT_NEAR(MainCamera().GetNode().WorldPosition().x, 0, 1e-4);
    EXPECT_NEAR(DataManager::LoadMovableObjectPosition("Low", {0, 0, 0}).x, 1, 0.05f);
}

TEST_F(Town, ASecondFingerOnAThingTheFirstHoldsGetsNothingOfIt) {
    KeepLogged();
    // The first finger reaches the high sticker through the sign over it and carries it off the sign;
    // there a second finger presses the sticker itself, drags and lifts while the first still holds it.
    EventSystem::Get().FingerDown(1, ScreenOf({3, 0.6f}));
    Run(frame);
    MoveFinger(1, {3, 0.6f}, {0, 1});
    glm::vec2 held = glm::vec2(At("Things/High").WorldPosition());
    ASSERT_NEAR(held.x, 0, 0.2f);
    Slide(2, ScreenOf(held), ScreenOf({-2, -2}), 10);
    MoveFinger(1, {0, 1}, {-1, -1});
    EventSystem::Get().FingerUp(1, ScreenOf({-1, -1}));
    Run(1);
    EXPECT_NEAR(At("Things/High").WorldPosition().x, -1, 0.2f);
    EXPECT_NEAR(At("Things/High").WorldPosition().y, -1 + 0.2f, 0.05f);
    EXPECT_EQ(logged, std::vector<std::string>{});
    EXPECT_NEAR(MainCamera().GetNode().WorldPosition().x, 0, 1e-4);
    // Let go, the sticker takes the next finger.
    Slide(3, ScreenOf({-1, -0.8f}), ScreenOf({1, -1}), 10);
    EXPECT_NEAR(At("Things/High").WorldPosition().x, 1, 0.2f);
}

class Stack : public Town {
protected:
    void SetUp() override { Open("Stack"); }
};

TEST_F(Stack, ASecondFingerReachingAThingThroughAnotherLeavesTheFirstFingersPressWhereItWent) {
    KeepLogged();
    // The first finger presses the middle sticker and so reaches the bottom one, and carries it off.
    EventSystem::Get().FingerDown(1, ScreenOf({3, 0.1f}));
    Run(frame);
    MoveFinger(1, {3, 0.1f}, {0, -1});
    // Meanwhile a second presses the top sticker over the middle one, and so reaches the middle one,
    // carries it aside and lets go.
    Slide(2, ScreenOf({3, 0.6f}), ScreenOf({5, -1}), 10);
    glm::vec2 middleAt = glm::vec2(At("Things/Middle").WorldPosition());
    MoveFinger(1, {0, -1}, {-1, -1});
    EventSystem::Get().FingerUp(1, ScreenOf({-1, -1}));
    Run(1);
    EXPECT_GT(middleAt.x, 4.5f);  // carried off by the second finger
    EXPECT_EQ(glm::vec2(At("Things/Middle").WorldPosition()), middleAt);
    EXPECT_NEAR(At("Things/Bottom").WorldPosition().x, -1, 0.2f);
    EXPECT_NEAR(At("Things/Bottom").WorldPosition().y, -1 + 0.2f, 0.05f);
    EXPECT_EQ(logged, std::vector<std::string>{});
}

class Cars : public Town {
protected:
    void SetUp() override { Open("Cars"); }
};

TEST_F(Cars, ADraggedCarDrivesTheRoadsTurnsItsViewAndIsSavedOnceStopped) {
    Node& car = At("Things/TownCar");
    auto* base = car.GetComponent<Map::CarBase>();
    // Along the road to the left: the side view, mirrored.
    Slide(1, ScreenOf({0, 0}), ScreenOf({-2.5f, -0.2f}), 30, false);
    EXPECT_LT(car.WorldPosition().x, -1.5f);
    EXPECT_TRUE(base->IsHorizontalOrientation());
    EXPECT_EQ(base->ScaleFactor(), -1);
    EXPECT_FALSE(std::filesystem::exists(saves / "TownCar.json")) << "not saved while it drives";
    EventSystem::Get().FingerUp(1, ScreenOf({-2.5f, -0.2f}));
    Run(0.5f);
    glm::vec2 saved = DataManager::LoadMovableObjectPosition("TownCar", {99, 99, 0});
    EXPECT_NEAR(saved.x, car.WorldPosition().x, 1e-3);

    // Up the road: the untagged stretch keeps the view, the tagged one turns it to the front.
    glm::vec2 from = glm::vec2(car.WorldPosition());
    Slide(2, ScreenOf(from), ScreenOf({0, 1.2f}), 20, false);
    for (float y = 1.2f; y <= 7; y += 0.6f) {
        EventSystem::Get().FingerMove(2, ScreenOf({0, y}));
        Run(0.2f);
    }
    EXPECT_GT(car.WorldPosition().y, 5.5f);
    EXPECT_FALSE(base->IsHorizontalOrientation());
    EXPECT_TRUE(At("Things/TownCar/Front").ActiveSelf());
    EXPECT_FALSE(At("Things/TownCar/Side").ActiveSelf());
    EventSystem::Get().FingerUp(2, ScreenOf({0, 7}));
    Run(0.5f);
}

TEST_F(Cars, ACarStopsForACharacterOnTheRoad) {
    Node& car = At("Things/TownCar");
    At("Things/Walker/CarBlocker").GetComponent<Map::CarBlocker>()->ToggleActive(true);
    EventSystem::Get().FingerDown(1, ScreenOf({0, 0}));
    Run(frame);
    for (float x = 0.3f; x <= 6; x += 0.3f) {
        EventSystem::Get().FingerMove(1, ScreenOf({x, 0}));
        Run(0.15f);
    }
    // Its bumper, 0.6 ahead of its middle, meets the blocker's edge at 4 - 0.45.
    EXPECT_LE(car.WorldPosition().x + 0.6f, 4 - 0.45f) << "it drove into the character";
    EXPECT_GT(car.WorldPosition().x + 0.6f, 4 - 0.45f - 0.4f) << "it did not drive up to the character";
    EventSystem::Get().FingerUp(1, ScreenOf({6, 0}));
    Run(frame);
}

TEST_F(Cars, AFingerTooFarAheadMakesTheCarLetGo) {
    Node& car = At("Things/TownCar");
    EventSystem::Get().FingerDown(1, ScreenOf({0, 0}));
    Run(frame);
    EventSystem::Get().FingerMove(1, ScreenOf({0.3f, 0}));
    Run(frame);
    EventSystem::Get().FingerMove(1, ScreenOf({6, 0}));  // far ahead at once
    Run(frame);
    EventSystem::Get().FingerMove(1, ScreenOf({6.5f, 0}));
    Run(1);
    EXPECT_LT(car.WorldPosition().x, 3);
    EventSystem::Get().FingerUp(1, ScreenOf({6.5f, 0}));
    Run(frame);
}

TEST_F(Cars, ACarDrivenIntoTheWashIsTakenThroughItAndTheOtherEndWashesASecondLater) {
    Node& car = At("Things/TownCar");
    auto* base = car.GetComponent<Map::CarBase>();
    auto* westBrush = At("Wash/WestBrush").GetComponent<StateMachine>();
    auto* eastBrush = At("Wash/EastBrush").GetComponent<StateMachine>();
    EventSystem::Get().FingerDown(1, ScreenOf({0, 0}));
    Run(frame);
    for (float x = 0.3f; x <= 7 && !base->IsWashing(); x += 0.3f) {
        EventSystem::Get().FingerMove(1, ScreenOf({x, 0}));
        Run(0.15f);
    }
    ASSERT_TRUE(base->IsWashing()) << "the car never reached the wash";
    EventSystem::Get().FingerMove(1, ScreenOf({-3, 0}));  // the finger no longer drives it
    EventSystem::Get().FingerUp(1, ScreenOf({-3, 0}));
    Run(0.8f);
    EXPECT_FALSE(westBrush->GetBool("isWashing")) << "the brushes start a second after the contact";
    Run(0.4f);  // 1.2 s
    EXPECT_TRUE(westBrush->GetBool("isWashing"));
    EXPECT_FALSE(eastBrush->GetBool("isWashing"));
    Run(1);  // 2.2 s
    EXPECT_TRUE(eastBrush->GetBool("isWashing")) << "the other end starts a second later";
    Run(2);  // 4.2 s
    EXPECT_FALSE(westBrush->GetBool("isWashing"));
    EXPECT_TRUE(base->IsWashing()) << "the car is still between the brushes";
    EXPECT_GT(car.WorldPosition().x, 5.4f);
    EXPECT_LT(car.WorldPosition().x, 6.5f);
    Run(1);  // 5.2 s
    EXPECT_FALSE(eastBrush->GetBool("isWashing"));
    Run(4.2f);  // 9.4 s: out at the far end, driven again by fingers and saved there
    EXPECT_FALSE(base->IsWashing());
    EXPECT_NEAR(car.WorldPosition().x, 9.2f, 0.05f);
    EXPECT_TRUE(At("Things/TownCar/Side").GetComponent<Collider>()->Enabled());
    EXPECT_NEAR(DataManager::LoadMovableObjectPosition("TownCar", {0, 0, 0}).x, 9.2f, 0.05f);
    EXPECT_FALSE(At("Wash/East").GetComponent<Map::CarWash>()->IsWashing()) << "it did not wash it again";
}

TEST_F(Cars, ACarDrivenOntoThePumpWaitsThereWhileItIsFilledAndDrivesOff) {
    Node& car = At("Things/TownCar");
    auto* base = car.GetComponent<Map::CarBase>();
    auto* pump = At("Pump").GetComponent<StateMachine>();
    EventSystem::Get().FingerDown(1, ScreenOf({0, 0}));
    Run(frame);
    for (float x = -0.3f; x >= -6 && !base->IsFueling(); x -= 0.3f) {
        EventSystem::Get().FingerMove(1, ScreenOf({x, 0}));
        Run(0.15f);
    }
    ASSERT_TRUE(base->IsFueling()) << "the car never reached the pump";
    EventSystem::Get().FingerUp(1, ScreenOf({-6, 0}));
    Run(1.2f);
    EXPECT_NEAR(car.WorldPosition().x, -4, 0.05f) << "at the pump";
    EXPECT_TRUE(pump->GetBool("isFueling"));
    Run(2.5f);  // 3.7 s
    EXPECT_NEAR(car.WorldPosition().x, -4, 0.05f) << "it waits while it is filled";
    Run(0.6f);  // 4.3 s
    EXPECT_FALSE(pump->GetBool("isFueling"));
    Run(2);  // 6.3 s
    EXPECT_FALSE(base->IsFueling());
    EXPECT_NEAR(car.WorldPosition().x, -6, 0.05f);
    EXPECT_NEAR(DataManager::LoadMovableObjectPosition("TownCar", {0, 0, 0}).x, -6, 0.05f);
}

}  // namespace

class Pets : public Town {
protected:
    void SetUp() override {
        RegisterAppTypes();  // the saved enumerations that the pets' scene names
        // The town's own sounds, on the silent driver.
        ASSERT_TRUE(sound.Open());
        sound.MakeMain();
        sound.LoadBank("town/sounds.yaml", std::filesystem::path(TOLVO_SOURCE_DIR) / "assets");
        sound.AddStartListener(
            [this](std::string_view group, std::string_view) { heard.emplace_back(group); });
        Open("Pets");
        AnimalData pet;
        pet.SetNewAnimalType(AnimalType::Shape2, {AnimalPartType::Nut1, AnimalPartType::Eye1},
                             {{1.5f, -0.5f}, {-0.2f, 0.8f}});
        DataManager::MakeNewAnimal(pet);
        Reopen();
    }
    void Reopen() {
        ASSERT_TRUE(SceneManager::Get().LoadNow("Pets"));
        Run(frame);
    }
    Map::Animal& Pet() {
        auto* area = Map::AnimalShopMap::Instance();
        EXPECT_TRUE(area && !area->AnimalsMade().empty());
        return *area->AnimalsMade().back();
    }
    long HeardOf(const std::string& group) const { return std::count(heard.begin(), heard.end(), group); }
    /// Carries the pet so that it is held over a world point.
    void CarryPetTo(glm::vec2 to) {
        glm::vec2 from = glm::vec2(Pet().GetNode().WorldPosition()) + glm::vec2(0, 0.5f);
        Slide(1, ScreenOf(from), ScreenOf(to - glm::vec2(0, 0.2f)), 12);
        Run(0.5f);
    }

    SoundSystem sound;
    std::vector<std::string> heard;
};

TEST_F(Pets, ANewPetComesOutAtTheShopWithItsPiecesWhereTheyWerePut) {
    Map::Animal& pet = Pet();
    EXPECT_EQ(pet.GetNode().Name(), "Animal1");
    EXPECT_NEAR(pet.GetNode().WorldPosition().x, -3, 1e-4);
    ASSERT_TRUE(pet.Record());
    EXPECT_TRUE(pet.Record()->hasSpawned());
    ASSERT_EQ(pet.Parts().size(), 2u);
    EXPECT_EQ(glm::vec2(pet.Parts()[0]->LocalPosition()), glm::vec2(1.5f, -0.5f));
    EXPECT_EQ(pet.Parts()[1]->GetComponent<SpriteRenderer>()->GetSprite().name, "logo/cloud-big");
    EXPECT_FALSE(At("Draggables/Animal1/Parts/Part").ActiveSelf()) << "the template is hidden";
}

TEST_F(Pets, APetInAHoopStaysThereAfterARestartAndLeavesItForTheOpenGround) {
    CarryPetTo({2, 0.5f});  // the round hoop takes a square pet too
    ASSERT_TRUE(Pet().IsOnHoop());
    EXPECT_EQ(Pet().CurrentHoop(), At("Playground/HoopCircle").GetComponent<Map::StandingObject>());
    EXPECT_FALSE(At("Playground/HoopCircle").GetComponent<Collider>()->Enabled());

    Reopen();
    Map::Animal& again = Pet();
    EXPECT_TRUE(again.IsOnHoop());
    EXPECT_EQ(again.CurrentHoop(), At("Playground/HoopCircle").GetComponent<Map::StandingObject>());
    EXPECT_EQ(again.Parts().size(), 2u);

    CarryPetTo({-2, 2.5f});
    EXPECT_FALSE(Pet().IsOnHoop());
    EXPECT_FALSE(Pet().Record()->isStandingOnHoop());
    EXPECT_TRUE(At("Playground/HoopCircle").GetComponent<Collider>()->Enabled());

    CarryPetTo({2, 2.4f});  // a window is no hoop
    EXPECT_FALSE(Pet().IsOnHoop());
    EXPECT_EQ(Pet().GetNode().Parent(), &At("Playground/WindowSquare/Spot"));
}

TEST_F(Pets, APetSavedInAHoopThatIsGoneIsSavedOffItWithAWarning) {
    CarryPetTo({0, 0.5f});
    ASSERT_TRUE(Pet().Record()->isStandingOnHoop());
    // The hoop's place is taken by nothing when the town opens again.
    glm::vec2 saved = Pet().Record()->mapPosition();
    Map::Animal& pet = Pet();
    pet.GetNode().SetWorldPosition({saved + glm::vec2(0, 5), 0});
    pet.SavePosition(true);
    std::vector<std::string> warnings;
    int listener = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) {
            warnings.emplace_back(text);
        }
    });
    Reopen();
    Log::RemoveListener(listener);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_FALSE(Pet().IsOnHoop());
    EXPECT_FALSE(Pet().Record()->isStandingOnHoop());
}

// The pet's sounds: a bone or a poo given to it is heard as it lands on the
// pet, but not when the town opens again with them still on it; a hoop
// greets only a pet of its own shape.
TEST_F(Pets, ABoneAndAPooOnThePetAndItsOwnHoopAreHeardAReopenedTownIsQuiet) {
    auto giveToThePet = [&](Node& gift) {
        glm::vec2 from = glm::vec2(gift.WorldPosition()) + glm::vec2(0, 0.3f);
        glm::vec2 pet = glm::vec2(Pet().GetNode().WorldPosition());
        Slide(1, ScreenOf(from), ScreenOf(pet + glm::vec2(0, 0.4f)), 12);
        Run(0.5f);
        EXPECT_EQ(gift.Parent(), &Pet().GetNode()) << gift.Name() << " is not on the pet";
    };
    giveToThePet(At("Gifts/Bone"));
    EXPECT_EQ(HeardOf("TownPetBone"), 1);
    EXPECT_EQ(HeardOf("TownPetPoo"), 0);
    giveToThePet(At("Gifts/Poo"));
    EXPECT_EQ(HeardOf("TownPetPoo"), 1);

    heard.clear();
    Reopen();
    Run(0.5f);
    EXPECT_EQ(HeardOf("TownPetBone"), 0) << "the bone was heard again when the town opened";
    EXPECT_EQ(HeardOf("TownPetPoo"), 0);

    CarryPetTo({2, 0.5f});  // the round hoop: no greeting for a square pet
    ASSERT_TRUE(Pet().IsOnHoop());
    EXPECT_EQ(HeardOf("TownPetPlace"), 0);
    CarryPetTo({0, 0.5f});  // the square hoop greets it
    ASSERT_TRUE(Pet().IsOnHoop());
    EXPECT_EQ(HeardOf("TownPetPlace"), 1);
}

TEST_F(Pets, APetSavedInAWindowSitsAtTheWindowsPlaceWhenTheTownOpens) {
    Map::Animal& pet = Pet();
    pet.GetNode().SetWorldPosition({2.3f, 2.1f, 0});  // inside the window's spot, off its place
    pet.SavePosition(false);
    Reopen();
    Node& window = At("Playground/WindowSquare/Spot");
    EXPECT_EQ(Pet().GetNode().Parent(), &window);
    EXPECT_NEAR(Pet().GetNode().WorldPosition().x, window.WorldPosition().x, 1e-4);
    EXPECT_NEAR(Pet().GetNode().WorldPosition().y, window.WorldPosition().y, 1e-4);
    EXPECT_FALSE(Pet().IsOnHoop());
}

TEST_F(Pets, APetWhosePiecesAndPlacesDoNotMatchShowsItsBareBody) {
    AnimalData uneven;
    uneven.SetNewAnimalType(AnimalType::Shape2, {AnimalPartType::Nut1, AnimalPartType::Eye1}, {{0.5f, 0.5f}});
    DataManager::MakeNewAnimal(uneven);
    Reopen();
    ASSERT_EQ(Map::AnimalShopMap::Instance()->AnimalsMade().size(), 2u);
    EXPECT_TRUE(Pet().Parts().empty());
    EXPECT_FALSE(At("Draggables/Animal2/Parts/Part").ActiveSelf()) << "the piece copied is hidden";
}

TEST_F(Pets, TheWaterIsHeardWhileARunningFountainIsOnScreen) {
    glm::vec2 fountain{2.5f, -2};
    EXPECT_FALSE(sound.IsPlaying("TownFountainWater"));
    EventSystem::Get().FingerDown(1, ScreenOf(fountain));
    Run(frame);
    EventSystem::Get().FingerUp(1, ScreenOf(fountain));
    Run(frame);
    EXPECT_TRUE(sound.IsPlaying("TownFountainWater"));
    MainCamera().GetNode().SetWorldPosition({40, 0, -10});
    Run(frame);
    EXPECT_FALSE(sound.IsPlaying("TownFountainWater")) << "the fountain is off screen";
    MainCamera().GetNode().SetWorldPosition({0, 0, -10});
    Run(frame);
    EXPECT_TRUE(sound.IsPlaying("TownFountainWater"));
    Run(10);
    EXPECT_FALSE(At("Fountain").GetComponent<Map::Fountain>()->IsTurnedOn());
    EXPECT_FALSE(sound.IsPlaying("TownFountainWater")) << "it has run down";
}
