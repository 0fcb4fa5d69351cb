/*
 * Runs the house builder from choosing a blueprint to saving the finished house. Choosing one
 * starts the stage animation, whose callbacks bring in the wagons and mark the silhouette cells.
 * Blocks then report back as they are placed, removed or returned, and a full grid locks the
 * blocks and starts a splash. Payment through the till leads on to the saved creation. The chosen
 * building is shared state: it decides between free building and silhouette rules throughout.
 */
#include "minigames/housebuilder/HouseBuilderManager.h"

#include "engine/core/Log.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/housebuilder/BlockGridArea.h"
#include "minigames/housebuilder/Building.h"
#include "minigames/housebuilder/BuildingFree.h"
#include "minigames/housebuilder/BuildingHolderspot.h"
#include "minigames/housebuilder/BuildingManager.h"
#include "minigames/housebuilder/BuildingSilhouette.h"
#include "minigames/housebuilder/BuildingSpawnspot.h"
#include "minigames/housebuilder/HouseBlockGridspot.h"
#include "minigames/housebuilder/Vazoz.h"
#include "minigames/kit/MusicPlayer.h"
#include "save/DataManager.h"
#include "save/HouseData.h"

namespace Tolvo::Minigames::HouseBuilder {

using namespace Engine;

namespace {
constexpr float cardsArrivalTime = 2;  // seconds
constexpr float sceneChangeTime = 3;   // seconds
// The two stage movements end together, 3 seconds after the choice: moving down waits 2 and takes
// 1, growing waits 1 and takes 2. The other scene changes also take 3 seconds, so changing one of
// these values alone puts them out of step.
constexpr float stageDownTime = 1;     // seconds
constexpr float stageDownDelay = 2;    // seconds
constexpr float stageGrowTime = 2;     // seconds
constexpr float stageGrowDelay = 1;    // seconds
constexpr float stageGrownScale = 2;
}  // namespace

void HouseBuilderManager::Awake() {
    // Grid cells and the train reach this object through Instance(), so the claim made here is
    // given back in OnDestroy.
    ClaimInstance(*this, "HouseBuilderManager");
    Scene& scene = GetScene();
    scriptBlockGridArea = Ref<BlockGridArea>(scene.FindObjectOfType<BlockGridArea>(/*includeInactive=*/true));
    if (Node* node = vazoz.Get()) {
        scriptVazoz = Ref<Vazoz>(node->GetComponent<Vazoz>());
    }
    if (Node* node = buildingsContainer.Get()) {
        scriptBuildingManager = Ref<BuildingManager>(node->GetComponent<BuildingManager>());
    }
    FindTill();
}

void HouseBuilderManager::OnDestroy() {
    ReleaseInstance(*this);
}

void HouseBuilderManager::Start() {
    // Nothing here switches touching off for the scene, so the radio answers
    // from the start.
    for (MusicPlayer* radio : GetScene().FindObjectsOfType<MusicPlayer>()) {
        radio->SetAlwaysActive();
    }
    SoundSystem::Main().Play(SlideInBluprints);
    Node* container = buildingsContainer.Get();
    Node* centre = buildingsContainerCenter.Get();
    // Without both nodes the cards do not slide in, and the building manager is not told of their
    // arrival either.
    if (!container || !centre) {
        return;
    }
    Tweens::AnchorPosX(*container, centre->AnchoredPosition().x, cardsArrivalTime)
        .SetEase(Ease::OutQuad)
        .OnComplete([this] {
            // The reference is looked up again when the slide ends, since the building manager may
            // be gone by then.
            if (BuildingManager* cards = scriptBuildingManager.Get()) {
                cards->OnBuildingArrived();
            }
        });
}

void HouseBuilderManager::OnBuildingSelected(Building& newBuilding) {
    SoundSystem::Main().Play(PlaceBlueprint);
    // The building song is the shop's tune from now on: heard at once, or
    // when the radio is switched off.
    std::vector<MusicPlayer*> radios = GetScene().FindObjectsOfType<MusicPlayer>();
    if (radios.empty()) {
        SoundSystem::Main().PlaySong(buildingSong);
    }
    for (MusicPlayer* radio : radios) {
        radio->SetOwnSong(buildingSong);
    }
    // Has to be set before blocks are dropped or the growth ends, as IsFreeBuilding and
    // BuildingScalingFinished both read it.
    selectedBuilding = Ref<Building>(newBuilding);
    // Each movement below checks its own nodes, so a missing one drops that movement and leaves
    // the others running.
    if (Node* container = buildingsContainer.Get(); container && buildingsContainerOut) {
        Tweens::AnchorPosX(*container, buildingsContainerOut->AnchoredPosition().x, sceneChangeTime)
            .SetEase(Ease::InCubic);
    }
    if (Node* upper = backgroundTileUpper.Get()) {
        Tweens::AnchorPosY(*upper, 0, sceneChangeTime).SetEase(Ease::InCubic);
    }
    if (Node* lower = backgroundTileLower.Get(); lower && backgroundTileLowerDown) {
        Tweens::AnchorPosY(*lower, backgroundTileLowerDown->AnchoredPosition().y, sceneChangeTime)
            .SetEase(Ease::InCubic);
    }
    if (Node* mascot = vazoz.Get(); mascot && vazozDownLeft) {
        Tweens::AnchorPos(*mascot, vazozDownLeft->AnchoredPosition(), sceneChangeTime).SetEase(Ease::InCubic);
    }
    // The wagons and the marking of silhouette cells hang on the scale tween. Without a stage node
    // neither happens, although the grid is still activated.
    if (Node* stage = buildingStage.Get()) {
        if (buildingStageDown) {
            Tweens::AnchorPosY(*stage, buildingStageDown->AnchoredPosition().y, stageDownTime)
                .SetDelay(stageDownDelay)
                .SetEase(Ease::InCubic);
        }
        Tweens::Scale(*stage, stageGrownScale, stageGrowTime)
            .SetDelay(stageGrowDelay)
            .SetEase(Ease::InOutQuad)
            .OnStart([this] { BringInVagons(); })
            .OnComplete([this] { BuildingScalingFinished(); });
    }
    // The grid is activated at once, without waiting for the animations started above.
    if (BlockGridArea* grid = scriptBlockGridArea.Get()) {
        grid->ActivateGrid(newBuilding.GetBuildingDifficulty());
    }
}

void HouseBuilderManager::OnBlueprintReturned(Building& blueprint) {
    blueprint.ScaleDown();
}

void HouseBuilderManager::OnBlueprintTaken(Building& blueprint) {
    if (BuildingManager* cards = scriptBuildingManager.Get()) {
        cards->OnBlueprintTaken(blueprint);
    }
}

void HouseBuilderManager::BringInVagons() {
    Show(scrollViewBlocks, true);
}

// Called by the train's tween as it starts, so the sound goes with the movement and not with the
// wait before it.
void HouseBuilderManager::SlidingStarted() {
    SoundSystem::Main().Play(SlideInElements);
}

void HouseBuilderManager::BuildingScalingFinished() {
    // The cast gives null for a building of another kind and when none is chosen, so in those
    // cases no cells are marked here.
    if (auto* silhouette = dynamic_cast<BuildingSilhouette*>(selectedBuilding.Get())) {
        silhouette->MarkAllDropspotsGroups();
    }
}

// The placed block must already be in the grid's count when this is called; otherwise the block
// that fills the house would not set off the splash.
void HouseBuilderManager::BlockPlaced() {
    Voice voice = SoundSystem::Main().Play(PartPlacement);
    if (Vazoz* mascot = scriptVazoz.Get()) {
        mascot->CorrectPlacement(voice);
    }
    // A missing sound is only logged; the placement goes on.
    if (!voice) {
        Log::Error("Not enought placement sounds for house bricks");
    }
    if (!IsMaxNumberOfBlocksReached()) {
        return;
    }
    Show(IsFreeBuilding() ? smallSplashAnimation : bigSplashAnimation, true);
    if (BlockGridArea* grid = scriptBlockGridArea.Get()) {
        // Locks the blocks while the splash plays. UnlockCreation switches them on again.
        grid->ToggleBlocksActive(false);
    }
}

void HouseBuilderManager::BlockRemoved() {
    till.HideCashMachine();
}

void HouseBuilderManager::BlockReturned() {
    if (Vazoz* mascot = scriptVazoz.Get()) {
        mascot->WrongPlacement();
    }
}

// Reaching the limit is enough: at one block below it the answer is false, at or above it true.
// Without a grid the house never counts as full.
bool HouseBuilderManager::IsMaxNumberOfBlocksReached() const {
    BlockGridArea* grid = scriptBlockGridArea.Get();
    return grid && grid->GetBlocksCount() >= maxNumberOfHouseBlocksOnStage;
}

// With no building chosen the answer is false, so cells then follow the silhouette rule and refuse
// blocks unless they are marked.
bool HouseBuilderManager::IsFreeBuilding() const {
    Building* chosen = selectedBuilding.Get();
    return chosen && chosen->GetBuildingDifficulty() == BuildingDifficulty::Free;
}

void HouseBuilderManager::OnSmallSplashEnd() {
    // The splash is hidden first, then the blocks are dealt with, and the cash machine comes last.
    Show(smallSplashAnimation, false);
    UnlockUnlessPaying();
    till.ShowCashMachine();
}

void HouseBuilderManager::OnBigSplashHalf() {
    SoundSystem::Main().Play(HouseFinished);
    PlayCelebration();
}

void HouseBuilderManager::UnlockCreation() {
    if (BlockGridArea* grid = scriptBlockGridArea.Get()) {
        grid->ToggleBlocksActive(true);
    }
}

void HouseBuilderManager::OnMachineButtonPressed() {
    // A press during a running payment is dropped, so the steps below are not repeated for it.
    if (till.IsPaying()) {
        return;
    }
    till.BeginPayment();
    BlockGridArea* grid = scriptBlockGridArea.Get();
    // The counter is turned off only in free building, while accepting the building below applies
    // to both kinds.
    if (grid && IsFreeBuilding()) {
        grid->TurnOffCounter();
    }
    Show(cashMachine, false);
    if (grid) {
        grid->BuildingAccepted();
    }
    Show(cashMachinePanel, true);
}

void HouseBuilderManager::OnCoinPaymentSuccess(bool isSuccessfull) {
    // An unsuccessful payment changes nothing here, so no creation is made from it.
    if (isSuccessfull) {
        MakeCreationOnce();
    }
}

void HouseBuilderManager::SaveCreation() {
    if (BlockGridArea* grid = scriptBlockGridArea.Get()) {
        // Block positions are measured relative to the parent, so the blocks are moved under the
        // grid before their positions are read. Reading them first could record offsets from
        // different parents.
        grid->ChangeParentToGrid();
        HouseData record;
        record.SetNewHouse(grid->GetBlocksTypes(), grid->GetBlocksPositions());
        DataManager::MakeNewHouse(record);
    }
    // Leaves for the map even when there was no grid and so nothing was saved.
    ExitToMap();
}

}  // namespace Tolvo::Minigames::HouseBuilder
