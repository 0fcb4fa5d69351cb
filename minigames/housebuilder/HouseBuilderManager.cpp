#include "minigames/housebuilder/HouseBuilderManager.h"

#include "app/EventManager.h"
#include "app/SceneNames.h"
#include "app/SessionManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/housebuilder/BlockGrid.h"
#include "minigames/housebuilder/Buildings.h"
#include "minigames/housebuilder/Vazoz.h"
#include "minigames/kit/MusicPlayer.h"
#include "save/DataManager.h"
#include "save/HouseData.h"

namespace Tolvo::Minigames::HouseBuilder {

using namespace Engine;

namespace {
constexpr float cardsArrivalTime = 2;  // seconds
constexpr float sceneChangeTime = 3;   // seconds
constexpr float stageDownTime = 1;     // seconds
constexpr float stageDownDelay = 2;    // seconds
constexpr float stageGrowTime = 2;     // seconds
constexpr float stageGrowDelay = 1;    // seconds
constexpr float stageGrownScale = 2;

void Show(const Ref<Node>& node, bool isShown) {
    if (Node* target = node.Get()) {
        target->SetActive(isShown);
    }
}
}  // namespace

void HouseBuilderManager::Awake() {
    ClaimInstance(*this, "HouseBuilderManager");
    Scene& scene = GetScene();
    scriptBlockGridArea = Ref<BlockGridArea>(scene.FindObjectOfType<BlockGridArea>(/*includeInactive=*/true));
    if (Node* node = vazoz.Get()) {
        scriptVazoz = Ref<Vazoz>(node->GetComponent<Vazoz>());
    }
    if (Node* node = buildingsContainer.Get()) {
        scriptBuildingManager = Ref<BuildingManager>(node->GetComponent<BuildingManager>());
    }
    if (Node* machine = cashMachine.Get()) {
        cashMachineButton = Ref<Button>(machine->GetComponentInChildren<Button>(/*includeInactive=*/true));
    }
}

void HouseBuilderManager::OnEnable() {
    if (Button* button = cashMachineButton.Get()) {
        button->OnClick().AddListener(*this, [this] { OnMachineButtonPressed(); });
    }
    EventManager::CoinPaymentSucessfull.Add(*this, &HouseBuilderManager::OnCoinPaymentSuccess);
}

void HouseBuilderManager::OnDisable() {
    if (Button* button = cashMachineButton.Get()) {
        button->OnClick().RemoveListeners(*this);
    }
    EventManager::CoinPaymentSucessfull.Remove(*this, &HouseBuilderManager::OnCoinPaymentSuccess);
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
    if (!container || !centre) {
        return;
    }
    Tweens::AnchorPosX(*container, centre->AnchoredPosition().x, cardsArrivalTime)
        .SetEase(Ease::OutQuad)
        .OnComplete([this] {
            if (BuildingManager* cards = scriptBuildingManager.Get()) {
                cards->OnBuildingArrived();
            }
        });
}

void HouseBuilderManager::OnBuildingSelected(Building& newBuilding) {
    SoundSystem::Main().Play(PlaceBlueprint);
    SoundSystem::Main().NextSong();
    selectedBuilding = Ref<Building>(newBuilding);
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

void HouseBuilderManager::SlidingStarted() {
    SoundSystem::Main().Play(SlideInElements);
}

void HouseBuilderManager::BuildingScalingFinished() {
    if (auto* silhouette = dynamic_cast<BuildingSilhouette*>(selectedBuilding.Get())) {
        silhouette->MarkAllDropspotsGroups();
    }
}

void HouseBuilderManager::BlockPlaced() {
    Voice voice = SoundSystem::Main().Play(PartPlacement);
    if (Vazoz* mascot = scriptVazoz.Get()) {
        mascot->CorrectPlacement(voice);
    }
    if (!voice) {
        Log::Error("Not enought placement sounds for house bricks");
    }
    if (!IsMaxNumberOfBlocksReached()) {
        return;
    }
    Show(IsFreeBuilding() ? smallSplashAnimation : bigSplashAnimation, true);
    if (BlockGridArea* grid = scriptBlockGridArea.Get()) {
        grid->ToggleBlocksActive(false);
    }
}

void HouseBuilderManager::BlockRemoved() {
    Button* button = cashMachineButton.Get();
    if (button && button->Interactable()) {
        button->SetInteractable(false);
        Show(cashMachine, false);
    }
}

void HouseBuilderManager::BlockReturned() {
    if (Vazoz* mascot = scriptVazoz.Get()) {
        mascot->WrongPlacement();
    }
}

bool HouseBuilderManager::IsMaxNumberOfBlocksReached() const {
    BlockGridArea* grid = scriptBlockGridArea.Get();
    return grid && grid->GetBlocksCount() >= maxNumberOfHouseBlocksOnStage;
}

bool HouseBuilderManager::IsFreeBuilding() const {
    Building* chosen = selectedBuilding.Get();
    return chosen && chosen->GetBuildingDifficulty() == BuildingDifficulty::Free;
}

void HouseBuilderManager::ShowCashMachine() {
    if (isHouseAccepted) {
        return;  // the house is paid for: no till again
    }
    Show(cashMachine, true);
    if (Button* button = cashMachineButton.Get()) {
        button->SetInteractable(true);
    }
}

void HouseBuilderManager::OnSmallSplashEnd() {
    Show(smallSplashAnimation, false);
    if (BlockGridArea* grid = scriptBlockGridArea.Get(); grid && !isHouseAccepted) {
        grid->ToggleBlocksActive(true);
    }
    ShowCashMachine();
}

void HouseBuilderManager::OnBigSplashHalf() {
    SoundSystem::Main().Play(HouseFinished);
    if (celebrationAnimations.empty()) {
        return;
    }
    const auto count = static_cast<int>(celebrationAnimations.size());
    Show(celebrationAnimations[static_cast<std::size_t>(Random::Range(0, count))], true);
}

void HouseBuilderManager::OnBigSplashEnd() {
    Show(bigSplashAnimation, false);
}

void HouseBuilderManager::OnCelebrationHalf() {
    ShowCashMachine();
}

void HouseBuilderManager::OnCelebrationEnd() {
    for (auto& celebration : celebrationAnimations) {
        if (Node* node = celebration.Get(); node && node->ActiveSelf()) {
            node->SetActive(false);
        }
    }
    // Once the till is open the house stays as it is, whatever ends later.
    if (BlockGridArea* grid = scriptBlockGridArea.Get(); grid && !isHouseAccepted) {
        grid->ToggleBlocksActive(true);
    }
}

void HouseBuilderManager::OnMachineButtonPressed() {
    if (isHouseAccepted) {
        return;
    }
    isHouseAccepted = true;
    BlockGridArea* grid = scriptBlockGridArea.Get();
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
    if (isSuccessfull) {
        MakeNewHouse();
    }
}

void HouseBuilderManager::MakeNewHouse() {
    if (isHouseMade) {
        return;  // saved once, as it was shown
    }
    isHouseMade = true;
    BlockGridArea* grid = scriptBlockGridArea.Get();
    if (grid) {
        grid->ChangeParentToGrid();
        HouseData record;
        record.SetNewHouse(grid->GetBlocksTypes(), grid->GetBlocksPositions());
        DataManager::MakeNewHouse(record);
    }
    ExitToMap();
}

void HouseBuilderManager::ExitToMap() {
    if (SessionManager* session = SessionManager::Instance()) {
        session->LoadScene(SceneNames::Map);
    }
}

}  // namespace Tolvo::Minigames::HouseBuilder
