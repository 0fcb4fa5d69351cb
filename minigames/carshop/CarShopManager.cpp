/*
 * Steps the shop through its stages with one counter, currentShopPart. Each step has two halves:
 * MoveCarToNextPart blocks touches, sends the truck off and pans the hall, and CarArrived, called
 * when the pan ends, wakes the new stop and allows touches again. At a stop, the blueprints and
 * pieces report here and the news goes on to the animators. Start makes the first step, the ends
 * of Zaruz's reactions make the second and third, and a delayed call makes the fourth. The
 * blueprint must be chosen before the second step, since its car type is read from then on.
 */
#include "minigames/carshop/CarShopManager.h"

#include "app/EventManager.h"
#include "app/SceneNames.h"
#include "app/SessionManager.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/carshop/CarAssembly.h"
#include "minigames/carshop/CarBlueprints.h"
#include "minigames/carshop/CarColoringManager.h"
#include "minigames/carshop/CarParts.h"
#include "minigames/carshop/CarZaruzZerez.h"
#include "minigames/carshop/ZaruzZerez.h"
#include "minigames/kit/MusicPlayer.h"
#include "save/CarData.h"
#include "save/DataManager.h"

namespace Tolvo::Minigames::CarShop {

using namespace Engine;

namespace {
/// The town is asked for this long before Zaruz reaches her exit marker.
constexpr float exitBeforeRunOff = 2;  // seconds
}  // namespace

void CarShopManager::Awake() {
    if (!ClaimInstance(*this, "CarShopManager")) {
        return;
    }
    Scene& scene = GetScene();
    scriptZaruzZerezCarAnimator = Ref<CarZaruzZerez>(scene.FindObjectOfType<CarZaruzZerez>());
    scriptZaruzAnimator = Ref<ZaruzAnimator>(scene.FindObjectOfType<ZaruzAnimator>());
    allMusicPlayers.clear();
    for (MusicPlayer* player : scene.FindObjectsOfType<MusicPlayer>()) {
        allMusicPlayers.emplace_back(player);
    }
    // Inactive nodes are searched too, so the holder is found even if it is switched off when the
    // scene wakes.
    scriptCarBlueprintHolderspot =
        Ref<CarBlueprintHolderspot>(scene.FindObjectOfType<CarBlueprintHolderspot>(/*includeInactive=*/true));
}

void CarShopManager::OnDestroy() {
    ReleaseInstance(*this);
}

void CarShopManager::Start() {
    MoveCarToNextPart();
}

void CarShopManager::OnBlueprintTaken(CarBlueprintBase& blueprint) {
    scriptZaruzAnimator->BlueprintYesAnimation();
    SoundSystem::Main().Play(TakeBlueprint);
    CarBlueprintsManager::Instance()->OnBlueprintTaken(blueprint);
}

void CarShopManager::OnBlueprintReturned(CarBlueprintBase& blueprint) {
    scriptZaruzAnimator->BlueprintIdlingAnimation();
    SoundSystem::Main().Play(Missplacement);
    CarBlueprintsManager::Instance()->OnBlueprintReturned(blueprint);
}

// Touches stay blocked from here until the truck reaches the next stop. The drive itself starts
// later, when Zaruz's reaction ends and calls DrivingWithBlueprint. The blueprint kept here
// decides the wall layout, the assembly plan and the type of the saved car.
void CarShopManager::BlueprintSelected(CarBlueprintBase& blueprint) {
    EventManager::SetObjectInteraction(false);
    selectedBlueprint = Ref<CarBlueprintBase>(blueprint);
    scriptZaruzAnimator->BlueprintPlaced();
    SoundSystem::Main().Play(PlaceBlueprint);
}

void CarShopManager::DrivingWithBlueprint() {
    CarBlueprintsManager::Instance()->OnDrivingWithBlueprint();
    MoveCarToNextPart();
}

void CarShopManager::WrongPartPlaced() {
    scriptZaruzAnimator->WrongPartPlaced();
}

// Starts the truck's arm and the mice's reaction together. The piece is taken into the car later,
// in the arm's OnArmDownFinished.
void CarShopManager::PlayPartTakingAnimation() {
    scriptZaruzZerezCarAnimator->PutPieceInCar();
    scriptZaruzAnimator->PlacingPart();
}

void CarShopManager::AllPartsPlacedInCar() {
    EventManager::SetObjectInteraction(false);
    scriptZaruzAnimator->AllPartsPlaced();
}

void CarShopManager::PlayPutPieceInColorMachineAnimation() {
    scriptZaruzZerezCarAnimator->PutPieceInColorMachine();
}

void CarShopManager::PieceColored() {
    scriptZaruzAnimator->PlacingPart();
}

void CarShopManager::AllPartsColored(float moveOutDelay) {
    EventManager::SetObjectInteraction(false);
    scriptZaruzAnimator->PartsColored();
    // PartsColored plays its clip without a callback, so the drive is scheduled here. The method
    // is found by its text name, which has to match the one given in Describe.
    Invoke("MoveCarToNextPart", moveOutDelay);
}

void CarShopManager::PieceAssembled() {
    scriptZaruzAnimator->PlacingPart();
}

void CarShopManager::CarAssemblyFinished(const std::vector<CarPartColor>& orderedPartsColors) {
    scriptZaruzAnimator->CarAssembled();
    EventManager::SetObjectInteraction(false);
    CreateCarObject(orderedPartsColors);
    // Counts back from the end of Zaruz's exit: with a cheer of 3 s, a delay of 1 s and a run of 4
    // s, the town is asked for after 3 + 1 + 4 - 2 = 6 s. The car is saved before this call is
    // scheduled.
    Invoke("ExitToMap", scriptZaruzAnimator->GetExitingAnimationsTime() - exitBeforeRunOff);
}

void CarShopManager::ToggleObjectInteraction(bool areObjectActive) {
    EventManager::SetObjectInteraction(areObjectActive);
}

Node& CarShopManager::GetPartsHolderInCar() const {
    return scriptZaruzZerezCarAnimator->GetPartsHolder();
}

Node& CarShopManager::GetBlueprintsHolderInCar() const {
    return scriptZaruzZerezCarAnimator->GetBlueprintsHolder();
}

Node& CarShopManager::GetCargoSpaceInCar() const {
    return scriptZaruzZerezCarAnimator->GetCargoSpace();
}

void CarShopManager::DrivingWithParts() {
    MoveCarToNextPart();
}

void CarShopManager::ExitToMap() {
    if (SessionManager* session = SessionManager::Instance()) {
        session->LoadScene(SceneNames::Map);
    }
}

void CarShopManager::MoveCarToNextPart() {
    if (currentShopPart == PartOfShop::Part4) {
        return;  // the last stage ends with the town, not with another stage
    }
    currentShopPart = static_cast<PartOfShop>(static_cast<int>(currentShopPart) + 1);
    EventManager::SetObjectInteraction(false);
    // Each stage change fades the music, the first one included; players that no longer exist give
    // null and are skipped.
    for (auto& player : allMusicPlayers) {
        if (MusicPlayer* radio = player.Get()) {
            radio->FadeOutMusic();
        }
    }
    switch (currentShopPart) {
        case PartOfShop::Part1:
            scriptZaruzZerezCarAnimator->GoToFirstStop();
            break;
        case PartOfShop::Part2:
            GoToSecondStop();
            break;
        case PartOfShop::Part3:
            // The truck's own move gets the same duration as the pan below, so that both end
            // together.
            scriptZaruzZerezCarAnimator->GoToThirdStop(carMovementTime);
            CarColoringManager::Instance()->BringAllParts(CarPartsManager::Instance()->GetAllCarParts());
            CarColoringManager::Instance()->StartScalingButtons();
            break;
        case PartOfShop::Part4: {
            // The last painted piece may still be on its way to the platform
            // when the floor is laid out: it arrives first.
            const auto& parts = CarPartsManager::Instance()->GetAllCarParts();
            for (const auto& part : parts) {
                if (CarPartBase* piece = part.Get()) {
                    piece->FinishMovingOut();
                }
            }
            // The truck is hung under the hall before the pan starts, so it slides away with it.
            // CarArrived later moves it to the hall's own parent, if there is one.
            scriptZaruzZerezCarAnimator->LeaveCarBehind(*movingBackground);
            CarType type = selectedBlueprint->GetCarType();
            CarAssemblyManager& assembly = *CarAssemblyManager::Instance();
            assembly.EnableAssemblyPlan(type);
            assembly.EnableFloorAssembly(type);
            assembly.PutPartsOnFloor(parts);
            break;
        }
        case PartOfShop::Part0:
            break;
    }
    const auto stage = static_cast<std::size_t>(currentShopPart);
    // The stage number is the index: Part1 reads entry 1 and Part4 reads entry 4, so the list
    // needs at least five entries, and at() throws if one is missing.
    float targetX = cameraPositions.at(stage)->AnchoredPosition().x;
    Tweens::AnchorPosX(*movingBackground, targetX, carMovementTime).SetSnapping(true).OnComplete([this] {
        CarArrived();
    });
}

void CarShopManager::GoToSecondStop() {
    scriptZaruzZerezCarAnimator->GoToSecondStop(carMovementTime);
    CarPartsManager::Instance()->SpawnCarParts(selectedBlueprint->GetCarType());
}

void CarShopManager::CarArrived() {
    switch (currentShopPart) {
        case PartOfShop::Part1:
            scriptZaruzZerezCarAnimator->ArrivedAtFirstStop();
            scriptZaruzAnimator->BlueprintArrivedAnimation();
            CarBlueprintsManager::Instance()->OnBluprintsWaiting();
            scriptCarBlueprintHolderspot->ScaleImage();
            break;
        case PartOfShop::Part2:
            scriptZaruzZerezCarAnimator->ArrivedAtSecondStop();
            scriptZaruzAnimator->PickUpParts();
            break;
        case PartOfShop::Part3:
            scriptZaruzZerezCarAnimator->ArrivedAtThirdStop();
            scriptZaruzAnimator->IdlingAnimation();
            break;
        case PartOfShop::Part4:
            if (Node* parent = movingBackground->Parent()) {
                scriptZaruzZerezCarAnimator->GetNode().SetParent(parent, true);
            }
            scriptZaruzAnimator->GetOutOfTheCar(*charactersPlace);
            break;
        case PartOfShop::Part0:
            break;
    }
    // Touches come back as soon as the pan ends; at the second and fourth stops Zaruz has only
    // just begun to walk.
    EventManager::SetObjectInteraction(true);
}

CarBlueprintBase* CarShopManager::SelectedBlueprint() const {
    return selectedBlueprint.Get();
}

void CarShopManager::CreateCarObject(const std::vector<CarPartColor>& orderedPartsColors) {
    CarData record;
    record.SetNewCarType(selectedBlueprint->GetCarType(), orderedPartsColors);
    DataManager::MakeNewCar(record);
}

}  // namespace Tolvo::Minigames::CarShop
