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
#include "minigames/kit/TillShopManager.h"

#include <string>
#include <vector>

namespace Tolvo::Minigames::HouseBuilder {

class HouseBuilderManager : public TillShopManager, public SceneInstance<HouseBuilderManager> {
public:
    static void Describe(Engine::Type<HouseBuilderManager>& type) {
        DescribeBase(type);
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
            .Setting("smallSplashAnimation", &HouseBuilderManager::smallSplashAnimation)
            .Setting("SlideInBluprints", &HouseBuilderManager::SlideInBluprints)
            .Setting("PlaceBlueprint", &HouseBuilderManager::PlaceBlueprint)
            .Setting("SlideInElements", &HouseBuilderManager::SlideInElements)
            .Setting("PartPlacement", &HouseBuilderManager::PartPlacement)
            .Setting("HouseFinished", &HouseBuilderManager::HouseFinished)
            .Setting("buildingSong", &HouseBuilderManager::buildingSong)
            .Handler("OnSmallSplashEnd", &HouseBuilderManager::OnSmallSplashEnd);
    }

    void Awake() override;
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
    /// The fanfare for the finished house, and one celebration.
    void OnBigSplashHalf() override;
    void SlidingStarted();
    /// The till opens, once; the house is accepted as it stands.
    void OnMachineButtonPressed() override;
    /// Paid: the house is saved, once. Nothing else ends the payment.
    void OnCoinPaymentSuccess(bool isSuccessfull) override;

    int MaxNumberOfHouseBlocksOnStage() const { return maxNumberOfHouseBlocksOnStage; }
    Building* SelectedBuilding() const { return selectedBuilding.Get(); }
    Vazoz* GetVazoz() const { return scriptVazoz.Get(); }
    BlockGridArea* Grid() const { return scriptBlockGridArea.Get(); }
    BuildingManager* Buildings() const { return scriptBuildingManager.Get(); }
    Engine::Button* CashMachineButton() const { return till.Button(); }

private:
    void BringInVagons();
    void BuildingScalingFinished();
    /// The blocks on the grid can be moved again.
    void UnlockCreation() override;
    /// Stores the house as it stands on the grid and opens the town.
    void SaveCreation() override;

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
    Engine::Ref<BlockGridArea> scriptBlockGridArea;
    Engine::Ref<Vazoz> scriptVazoz;
    Engine::Ref<BuildingManager> scriptBuildingManager;
    Engine::Ref<Building> selectedBuilding;
    Engine::Ref<Engine::Node> smallSplashAnimation;
    Engine::SoundName SlideInBluprints = "[None]";
    Engine::SoundName PlaceBlueprint = "[None]";
    Engine::SoundName SlideInElements = "[None]";
    Engine::SoundName PartPlacement = "[None]";
    Engine::SoundName HouseFinished = "[None]";
    /// The song of the shop's playlist that plays while the house is built.
    std::string buildingSong = "Building";
};

}  // namespace Tolvo::Minigames::HouseBuilder
