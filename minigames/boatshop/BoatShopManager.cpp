/*
 * Leads a visit from the chosen blueprint to the saved boat, and is the point the cards, holders
 * and parts report to. A chosen card switches interaction off and sets the crane moving;
 * CraneFinishedMovement switches it on again and enables the plan for that card's boat. Placed,
 * refused and dropped parts then become sounds and reactions of Devo, until the finished boat is
 * handed to the till. The chosen card and the drawn looks are kept through all these steps,
 * because the save at the end is built from them.
 */
#include "minigames/boatshop/BoatShopManager.h"

#include "app/EventManager.h"
#include "app/Tools.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/boatshop/BoatAssemblyManager.h"
#include "minigames/boatshop/BoatAssemblyPlan.h"
#include "minigames/boatshop/BoatBlueprintBase.h"
#include "minigames/boatshop/BoatBlueprintHolderspot.h"
#include "minigames/boatshop/BoatBlueprintsManager.h"
#include "minigames/boatshop/Crane.h"
#include "minigames/boatshop/Devo.h"
#include "minigames/kit/CashMachine.h"
#include "save/BoatData.h"
#include "save/DataManager.h"

#include <string>

namespace Tolvo::Minigames::BoatShop {

using namespace Engine;

namespace {
/// The music steps back while the crane works, and comes back with the next song.
constexpr float quietMusicVolume = 0.3f;
constexpr float fullMusicVolume = 1;
constexpr float musicFadeTime = 2;  // seconds
}  // namespace

void BoatShopManager::Awake() {
    if (!ClaimInstance(*this, "BoatShopManager")) {
        return;
    }
    Scene& scene = GetScene();
    Node& self = GetNode();
    scriptBoatBlueprintsManager =
        Ref<BoatBlueprintsManager>(self.GetComponentInChildren<BoatBlueprintsManager>(true));
    scriptBoatAssemblyManager =
        Ref<BoatAssemblyManager>(self.GetComponentInChildren<BoatAssemblyManager>(true));
    scriptCrane = Ref<Crane>(scene.FindObjectOfType<Crane>());
    // The panel is shown only once the till's button is pressed, so the search has to include
    // inactive nodes.
    if (Node* panel = cashMachinePanel.Get()) {
        scriptCashMachine = Ref<CashMachine>(panel->GetComponentInChildren<CashMachine>(true));
    }
    scriptDevo = Ref<Devo>(scene.FindObjectOfType<Devo>());
    scriptBoatBlueprintHolderspot = Ref<BoatBlueprintHolderspot>(
        scene.FindObjectOfType<BoatBlueprintHolderspot>(/*includeInactive=*/true));
    // Strict: the shop cannot end without its till's button.
    Tools::SafeGetComponentInChildren<Button>(*cashMachine, true);
    FindTill();
}

void BoatShopManager::OnDestroy() {
    ReleaseInstance(*this);
}

void BoatShopManager::OnEnable() {
    TillShopManager::OnEnable();
    // The listener captures this manager, so its id is kept for OnDisable to remove it.
    songListener =
        SoundSystem::Main().AddSongListener([this](std::string_view song) { OnSongChanged(song); });
}

void BoatShopManager::OnDisable() {
    TillShopManager::OnDisable();
    // A negative id stands for no listener; setting it back to -1 keeps a second OnDisable from
    // removing the same id again.
    if (songListener >= 0) {
        SoundSystem::Main().RemoveSongListener(songListener);
        songListener = -1;
    }
}

void BoatShopManager::Start() {
    if (BoatBlueprintHolderspot* holder = scriptBoatBlueprintHolderspot.Get()) {
        holder->ScaleImage();
    }
}

void BoatShopManager::OnSongChanged(std::string_view) {
    // The song's name does not matter: a change of song brings the music from 0.3 back to 1 over 2
    // seconds, whatever stage the visit has reached.
    SoundSystem::Main().FadePlaylist(fullMusicVolume, musicFadeTime);
}

void BoatShopManager::BlueprintSelected(BoatBlueprintBase& blueprint) {
    EventManager::SetObjectInteraction(false);
    // Must be stored before the crane sets off, because CraneFinishedMovement reads the boat type
    // from it without a check.
    selectedBlueprint = Ref<BoatBlueprintBase>(blueprint);
    SoundSystem::Main().Play(PlaceBlueprint);
    SoundSystem::Main().FadePlaylist(quietMusicVolume, musicFadeTime);
    scriptBoatBlueprintsManager->OnBlueprintSelected(blueprint);
    if (Crane* crane = scriptCrane.Get()) {
        crane->MoveCrane();
    }
    if (Devo* devo = scriptDevo.Get()) {
        devo->DrawingSelected();
    }
}

void BoatShopManager::OnBlueprintTaken(BoatBlueprintBase& blueprint) {
    SoundSystem::Main().Play(TakeBlueprint);
    scriptBoatBlueprintsManager->OnBlueprintTaken(blueprint);
}

void BoatShopManager::OnBlueprintReturned(BoatBlueprintBase& blueprint) {
    SoundSystem::Main().Play(Missplacement);
    // Lifting made the card grow and stay large, so coming back to its place has to undo that.
    blueprint.ScaleDown();
}

void BoatShopManager::CraneFinishedMovement() {
    EventManager::SetObjectInteraction(true);
    BoatAssemblyManager& assembly = *scriptBoatAssemblyManager;
    assembly.EnableAssemblyPlan(selectedBlueprint->typeOf());
    // The looks are drawn once and kept: the same list sets the outlines now and goes into the
    // boat's record in SaveCreation. Drawing again in between would save a boat other than the one
    // built.
    assemblyPartVariations = assembly.GetRandomAssemblyVariations();
    assembly.SetPartVariationSprites(assemblyPartVariations);
}

void BoatShopManager::OnBoatPartPlaced(int partIndex) {
    scriptBoatAssemblyManager->OnBoatPartPlaced();
    if (Devo* devo = scriptDevo.Get()) {
        devo->CorrectPlacement();
    }
    // The number is the value of the part's shape, not its step in the building order, and is
    // passed as text along with the sound.
    SoundSystem::Main().Play(PartPlacement, std::to_string(partIndex));
}

void BoatShopManager::WrongPartPlaced() {
    SoundSystem::Main().Play(Missplacement);
    if (Devo* devo = scriptDevo.Get()) {
        devo->WrongPlacement();
    }
}

// A part let go over no holder makes the same sound as a refused one, but Devo reacts with
// LittleWrong instead of WrongPlacement.
void BoatShopManager::OnPartNotPlaced() {
    SoundSystem::Main().Play(Missplacement);
    if (Devo* devo = scriptDevo.Get()) {
        devo->LittleWrong();
    }
}

void BoatShopManager::OnBoatAssemblyFinished() {
    if (CashMachine* machine = scriptCashMachine.Get()) {
        // The boat was put together on the plan, so the plan's node is what the till receives as
        // the object to buy; without a current plan the splash and the sound still follow.
        if (BoatAssemblyPlan* plan = scriptBoatAssemblyManager->CurrentPlan()) {
            machine->AddObjectToBuyReference(plan->GetNode());
        }
    }
    if (Node* splash = bigSplashAnimation.Get()) {
        splash->SetActive(true);
    }
    SoundSystem::Main().Play(BoatFinished);
}

void BoatShopManager::OnMachineButtonPressed() {
    // The till and its panel change places, so only one of them is shown from here on.
    Show(cashMachine, false);
    Show(cashMachinePanel, true);
}

// A payment that fails leads straight back to the map, and no boat is recorded on that path.
void BoatShopManager::OnCoinPaymentSuccess(bool isSuccessfull) {
    if (isSuccessfull) {
        MakeABoat();
    } else {
        ExitToMap();
    }
}

void BoatShopManager::SaveCreation() {
    // Without a chosen card there is no boat type to record, so the visit ends with nothing saved.
    // Otherwise the record is handed over before the exit to the map begins.
    if (selectedBlueprint) {
        BoatData record;
        record.SetNewBoatType(selectedBlueprint->typeOf(), assemblyPartVariations);
        DataManager::MakeNewBoat(record);
    }
    ExitToMap();
}

void BoatShopManager::ToggleObjectInteraction(bool areObjectActive) {
    EventManager::SetObjectInteraction(areObjectActive);
}

}  // namespace Tolvo::Minigames::BoatShop
