#pragma once
// The conductor of the car shop: the child chooses a blueprint, loads the
// truck from the wall, paints every piece at the colour machine and builds
// the car on its plan; between the stages the truck drives on and the hall
// pans along. It blocks touching during the drives, passes the pieces'
// news to Zaruz and Zerez, saves the finished car and asks for the town.

#include "app/SceneInstance.h"
#include "engine/audio/SoundSystem.h"
#include "engine/scene/Types.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo::Minigames {
class MusicPlayer;
}

namespace Tolvo::Minigames::CarShop {

class CarBlueprintBase;
class CarBlueprintHolderspot;
class CarZaruzZerez;
class ZaruzAnimator;

/// The stage counter of the shop.
enum class PartOfShop { Part0, Part1, Part2, Part3, Part4 };

class CarShopManager : public Engine::Component, public SceneInstance<CarShopManager> {
public:
    static void Describe(Engine::Type<CarShopManager>& type) {
        type.Setting("movingBackground", &CarShopManager::movingBackground)
            .Setting("cameraPositions", &CarShopManager::cameraPositions)
            .Setting("charactersPlace", &CarShopManager::charactersPlace)
            .Setting("TakeBlueprint", &CarShopManager::TakeBlueprint)
            .Setting("Missplacement", &CarShopManager::Missplacement)
            .Setting("PlaceBlueprint", &CarShopManager::PlaceBlueprint)
            .Setting("carMovementTime", &CarShopManager::carMovementTime)
            .Handler("MoveCarToNextPart", &CarShopManager::MoveCarToNextPart)
            .Handler("DrivingWithBlueprint", &CarShopManager::DrivingWithBlueprint)
            .Handler("DrivingWithParts", &CarShopManager::DrivingWithParts)
            .Handler("ExitToMap", &CarShopManager::ExitToMap);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnBlueprintTaken(CarBlueprintBase& blueprint);
    void OnBlueprintReturned(CarBlueprintBase& blueprint);
    void BlueprintSelected(CarBlueprintBase& blueprint);
    void DrivingWithBlueprint();
    void WrongPartPlaced();
    void PlayPartTakingAnimation();
    void AllPartsPlacedInCar();
    void PlayPutPieceInColorMachineAnimation();
    void PieceColored();
    void AllPartsColored(float moveOutDelay);
    void PieceAssembled();
    void CarAssemblyFinished(const std::vector<CarPartColor>& orderedPartsColors);
    void ToggleObjectInteraction(bool areObjectActive);
    Engine::Node& GetPartsHolderInCar() const;
    Engine::Node& GetBlueprintsHolderInCar() const;
    Engine::Node& GetCargoSpaceInCar() const;
    void DrivingWithParts();
    void ExitToMap();
    /// The stage change; also reached by a delayed call by name.
    void MoveCarToNextPart();

    PartOfShop CurrentShopPart() const { return currentShopPart; }
    CarBlueprintBase* SelectedBlueprint() const;

private:
    void GoToSecondStop();
    void CarArrived();
    void CreateCarObject(const std::vector<CarPartColor>& orderedPartsColors);

    Engine::Ref<Engine::Node> movingBackground;
    std::vector<Engine::Ref<Engine::Node>> cameraPositions;
    Engine::Ref<Engine::Node> charactersPlace;
    std::vector<Engine::Ref<MusicPlayer>> allMusicPlayers;
    Engine::SoundName TakeBlueprint = "[None]";
    Engine::SoundName Missplacement = "[None]";
    Engine::SoundName PlaceBlueprint = "[None]";
    float carMovementTime = 3;  // seconds
    PartOfShop currentShopPart = PartOfShop::Part0;
    Engine::Ref<CarBlueprintBase> selectedBlueprint;
    Engine::Ref<CarZaruzZerez> scriptZaruzZerezCarAnimator;
    Engine::Ref<ZaruzAnimator> scriptZaruzAnimator;
    Engine::Ref<CarBlueprintHolderspot> scriptCarBlueprintHolderspot;
};

}  // namespace Tolvo::Minigames::CarShop
