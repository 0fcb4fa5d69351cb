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

class BoatShopManager : public Engine::Component, public SceneInstance<BoatShopManager> {
public:
    static void Describe(Engine::Type<BoatShopManager>& type) {
        type.Setting("cashMachinePanel", &BoatShopManager::cashMachinePanel)
            .Setting("cashMachine", &BoatShopManager::cashMachine)
            .Setting("bigSplashAnimation", &BoatShopManager::bigSplashAnimation)
            .Setting("celebrationAnimations", &BoatShopManager::celebrationAnimations)
            .Setting("TakeBlueprint", &BoatShopManager::TakeBlueprint)
            .Setting("Missplacement", &BoatShopManager::Missplacement)
            .Setting("PlaceBlueprint", &BoatShopManager::PlaceBlueprint)
            .Setting("PartPlacement", &BoatShopManager::PartPlacement)
            .Setting("BoatFinished", &BoatShopManager::BoatFinished)
            .Handler("OnBigSplashHalf", &BoatShopManager::OnBigSplashHalf)
            .Handler("OnBigSplashEnd", &BoatShopManager::OnBigSplashEnd)
            .Handler("OnCelebrationHalf", &BoatShopManager::OnCelebrationHalf)
            .Handler("OnCelebrationEnd", &BoatShopManager::OnCelebrationEnd)
            .Handler("OnMachineButtonPressed", &BoatShopManager::OnMachineButtonPressed)
            .Handler("ToggleObjectInteraction", &BoatShopManager::ToggleObjectInteraction)
            .Handler("ExitToMap", &BoatShopManager::ExitToMap);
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
    void OnBigSplashHalf();
    void OnBigSplashEnd();
    void OnCelebrationHalf();
    void OnCelebrationEnd();
    void OnMachineButtonPressed();
    void OnCoinPaymentSuccess(bool isSuccessfull);
    void MakeABoat();
    void ExitToMap();
    void ToggleObjectInteraction(bool areObjectActive);

    BoatBlueprintBase* SelectedBlueprint() const { return selectedBlueprint.Get(); }
    const std::vector<BoatPartVariation>& AssemblyPartVariations() const { return assemblyPartVariations; }

private:
    void OnSongChanged(std::string_view song);

    Engine::Ref<BoatBlueprintsManager> scriptBoatBlueprintsManager;
    Engine::Ref<BoatAssemblyManager> scriptBoatAssemblyManager;
    Engine::Ref<Crane> scriptCrane;
    Engine::Ref<BoatBlueprintBase> selectedBlueprint;
    std::vector<BoatPartVariation> assemblyPartVariations;
    Engine::Ref<Engine::Node> cashMachinePanel;
    Engine::Ref<CashMachine> scriptCashMachine;
    Engine::Ref<Engine::Node> cashMachine;
    Engine::Ref<Engine::Button> cashMachineButton;
    Engine::Ref<Engine::Node> bigSplashAnimation;
    std::vector<Engine::Ref<Engine::Node>> celebrationAnimations;
    Engine::Ref<Devo> scriptDevo;
    Engine::Ref<BoatBlueprintHolderspot> scriptBoatBlueprintHolderspot;
    Engine::SoundName TakeBlueprint = "[None]";
    Engine::SoundName Missplacement = "[None]";
    Engine::SoundName PlaceBlueprint = "[None]";
    Engine::SoundName PartPlacement = "[None]";
    Engine::SoundName BoatFinished = "[None]";
    int songListener = -1;
    bool isSaved = false;
};

}  // namespace Tolvo::Minigames::BoatShop
