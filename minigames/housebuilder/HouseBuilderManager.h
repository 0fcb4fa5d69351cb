#pragma once
// The conductor of the house builder: the cards slide in and the child
// chooses one; the cards slide away, the stage with the chosen card comes
// down and grows over the grid, and the train of blocks rolls in. Seven
// blocks on the grid bring a splash, then the till; paid, the house is saved
// and the town opens again.

#include "app/SceneInstance.h"
#include "engine/audio/SoundSystem.h"
#include "engine/scene/Types.h"
#include "engine/ui/Button.h"
#include "minigames/housebuilder/BlockGridArea.h"
#include "minigames/housebuilder/Building.h"
#include "minigames/housebuilder/BuildingManager.h"
#include "minigames/housebuilder/Vazoz.h"
#include "minigames/kit/TillPayment.h"

#include <string>
#include <vector>

namespace Tolvo::Minigames::HouseBuilder {

class HouseBuilderManager : public Engine::Component, public SceneInstance<HouseBuilderManager> {
public:
    static void Describe(Engine::Type<HouseBuilderManager>& type) {
        type.Setting("maxNumberOfHouseBlocksOnStage", &HouseBuilderManager::maxNumberOfHouseBlocksOnStage)
            .Setting("buildingsContainer", &HouseBuilderManager::buildingsContainer)
            .Setting("buildingsContainerCenter", &HouseBuilderManager::buildingsContainerCenter)
            .Setting("buildingsContainerOut", &HouseBuilderManager::buildingsContainerOut)
            .Setting("backgroundTileUpper", &HouseBuilderManager::backgroundTileUpper)
            .Setting("backgroundTileLower", &HouseBuilderManager::backgroundTileLower)
            .Setting("backgroundTileLowerDown", &HouseBuilderManager::backgroundTileLowerDown)
            .Setting("vazoz", &HouseBuilderManager::vazoz)
            .Setting("vazozDownLeft", &HouseBuilderManager::vazozDownLeft)
            .Setting("buildingStage", &HouseBuilderManager::buildingStage)
            .Setting("buildingStageDown", &HouseBuilderManager::buildingStageDown)
            .Setting("scrollViewBlocks", &HouseBuilderManager::scrollViewBlocks)
            .Setting("cashMachine", &HouseBuilderManager::cashMachine)
            .Setting("cashMachinePanel", &HouseBuilderManager::cashMachinePanel)
            .Setting("smallSplashAnimation", &HouseBuilderManager::smallSplashAnimation)
            .Setting("bigSplashAnimation", &HouseBuilderManager::bigSplashAnimation)
            .Setting("celebrationAnimations", &HouseBuilderManager::celebrationAnimations)
            .Setting("SlideInBluprints", &HouseBuilderManager::SlideInBluprints)
            .Setting("PlaceBlueprint", &HouseBuilderManager::PlaceBlueprint)
            .Setting("SlideInElements", &HouseBuilderManager::SlideInElements)
            .Setting("PartPlacement", &HouseBuilderManager::PartPlacement)
            .Setting("HouseFinished", &HouseBuilderManager::HouseFinished)
            .Setting("buildingSong", &HouseBuilderManager::buildingSong)
            .Handler("OnSmallSplashEnd", &HouseBuilderManager::OnSmallSplashEnd)
            .Handler("OnBigSplashHalf", &HouseBuilderManager::OnBigSplashHalf)
            .Handler("OnBigSplashEnd", &HouseBuilderManager::OnBigSplashEnd)
            .Handler("OnCelebrationHalf", &HouseBuilderManager::OnCelebrationHalf)
            .Handler("OnCelebrationEnd", &HouseBuilderManager::OnCelebrationEnd)
            .Handler("ExitToMap", &HouseBuilderManager::ExitToMap);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    void OnBuildingSelected(Building& newBuilding);
    void OnBlueprintReturned(Building& blueprint);
    void OnBlueprintTaken(Building& blueprint);
    void BlockPlaced();
    void BlockRemoved();
    void BlockReturned();
    bool IsMaxNumberOfBlocksReached() const;
    bool IsFreeBuilding() const;
    void OnSmallSplashEnd();
    void OnBigSplashHalf();
    void OnBigSplashEnd();
    void OnCelebrationHalf();
    void OnCelebrationEnd();
    void SlidingStarted();
    void ExitToMap();

    int MaxNumberOfHouseBlocksOnStage() const { return maxNumberOfHouseBlocksOnStage; }
    Building* SelectedBuilding() const { return selectedBuilding.Get(); }
    Vazoz* GetVazoz() const { return scriptVazoz.Get(); }
    BlockGridArea* Grid() const { return scriptBlockGridArea.Get(); }
    BuildingManager* Buildings() const { return scriptBuildingManager.Get(); }
    Engine::Button* CashMachineButton() const { return till.Button(); }

private:
    void BringInVagons();
    void BuildingScalingFinished();
    void OnMachineButtonPressed();
    void OnCoinPaymentSuccess(bool isSuccessfull);
    void MakeNewHouse();
    void UnlockBlocks();

    int maxNumberOfHouseBlocksOnStage = 7;
    Engine::Ref<Engine::Node> buildingsContainer;
    Engine::Ref<Engine::Node> buildingsContainerCenter;
    Engine::Ref<Engine::Node> buildingsContainerOut;
    Engine::Ref<Engine::Node> backgroundTileUpper;
    Engine::Ref<Engine::Node> backgroundTileLower;
    Engine::Ref<Engine::Node> backgroundTileLowerDown;
    Engine::Ref<Engine::Node> vazoz;
    Engine::Ref<Engine::Node> vazozDownLeft;
    Engine::Ref<Engine::Node> buildingStage;
    Engine::Ref<Engine::Node> buildingStageDown;
    Engine::Ref<Engine::Node> scrollViewBlocks;
    Engine::Ref<Engine::Node> cashMachine;
    Engine::Ref<Engine::Node> cashMachinePanel;
    Engine::Ref<BlockGridArea> scriptBlockGridArea;
    Engine::Ref<Vazoz> scriptVazoz;
    Engine::Ref<BuildingManager> scriptBuildingManager;
    Engine::Ref<Building> selectedBuilding;
    Engine::Ref<Engine::Node> smallSplashAnimation;
    Engine::Ref<Engine::Node> bigSplashAnimation;
    std::vector<Engine::Ref<Engine::Node>> celebrationAnimations;
    Engine::SoundName SlideInBluprints = "[None]";
    Engine::SoundName PlaceBlueprint = "[None]";
    Engine::SoundName SlideInElements = "[None]";
    Engine::SoundName PartPlacement = "[None]";
    Engine::SoundName HouseFinished = "[None]";
    /// The song of the shop's playlist that plays while the house is built.
    std::string buildingSong = "Building";
    /// The till's button under `cashMachine`, and the house locked once the
    /// child has begun to pay.
    TillPayment till;
};

}  // namespace Tolvo::Minigames::HouseBuilder
