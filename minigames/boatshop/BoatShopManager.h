#pragma once
// The conductor of the boat shop: the child drops one of the boat blueprints
// on the holder, the crane brings that boat's plan, the child fills the plan
// part by part from the shelves, and after the splash and a celebration pays
// at the toy till. The paid boat is saved and the shop asks for the town,
// where the boat then sails. Touching is off while the crane moves.

#include "app/SceneInstance.h"
#include "engine/audio/SoundSystem.h"
#include "engine/scene/Types.h"
#include "engine/ui/Button.h"
#include "minigames/boatshop/BoatBlueprintBase.h"
#include "minigames/kit/TillShopManager.h"
#include "save/SavedEnumerations.h"

#include <string_view>
#include <vector>

namespace Tolvo::Minigames {
class CashMachine;
}

namespace Tolvo::Minigames::BoatShop {

class BoatAssemblyManager;
class BoatBlueprintHolderspot;
class BoatBlueprintsManager;
class Crane;
class Devo;

class BoatShopManager : public TillShopManager, public SceneInstance<BoatShopManager> {
public:
    static void Describe(Engine::Type<BoatShopManager>& type) {
        DescribeBase(type);
        type.Setting("TakeBlueprint", &BoatShopManager::TakeBlueprint)
            .Setting("Missplacement", &BoatShopManager::Missplacement)
            .Setting("PlaceBlueprint", &BoatShopManager::PlaceBlueprint)
            .Setting("PartPlacement", &BoatShopManager::PartPlacement)
            .Setting("BoatFinished", &BoatShopManager::BoatFinished)
            .Handler("ToggleObjectInteraction", &BoatShopManager::ToggleObjectInteraction);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    void BlueprintSelected(BoatBlueprintBase& blueprint);
    void OnBlueprintTaken(BoatBlueprintBase& blueprint);
    void OnBlueprintReturned(BoatBlueprintBase& blueprint);
    void CraneFinishedMovement();
    /// A right part is on its holder; `partIndex` is its shape's value.
    void OnBoatPartPlaced(int partIndex);
    void WrongPartPlaced();
    void OnPartNotPlaced();
    void OnBoatAssemblyFinished();
    void OnMachineButtonPressed() override;
    /// Paid: the boat is saved, once; given up: back to the town.
    void OnCoinPaymentSuccess(bool isSuccessfull) override;
    void MakeABoat() { MakeCreationOnce(); }
    void ToggleObjectInteraction(bool areObjectActive);

    BoatBlueprintBase* SelectedBlueprint() const { return selectedBlueprint.Get(); }
    const std::vector<BoatPartVariation>& AssemblyPartVariations() const { return assemblyPartVariations; }

private:
    void OnSongChanged(std::string_view song);
    /// Stores the boat of the chosen blueprint and opens the town.
    void SaveCreation() override;

    Engine::Ref<BoatBlueprintsManager> scriptBoatBlueprintsManager;
    Engine::Ref<BoatAssemblyManager> scriptBoatAssemblyManager;
    Engine::Ref<Crane> scriptCrane;
    Engine::Ref<BoatBlueprintBase> selectedBlueprint;
    std::vector<BoatPartVariation> assemblyPartVariations;
    Engine::Ref<CashMachine> scriptCashMachine;
    Engine::Ref<Devo> scriptDevo;
    Engine::Ref<BoatBlueprintHolderspot> scriptBoatBlueprintHolderspot;
    Engine::SoundName TakeBlueprint = "[None]";
    Engine::SoundName Missplacement = "[None]";
    Engine::SoundName PlaceBlueprint = "[None]";
    Engine::SoundName PartPlacement = "[None]";
    Engine::SoundName BoatFinished = "[None]";
    int songListener = -1;
};

}  // namespace Tolvo::Minigames::BoatShop
