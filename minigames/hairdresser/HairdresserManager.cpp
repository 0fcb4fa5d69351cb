/*
 * Runs the visit as a chain of tweens in which the end of one step starts the next: cards in,
 * cards out, podium down, petal shelf in, mirror view open. The chosen card, held in
 * selectedHairstyle, decides the petal count, the pattern to copy and whether the style is free.
 * After that the class reacts to petals and payment by locking and unlocking the hair area, and
 * saving reads the finished style from that same area.
 */
#include "minigames/hairdresser/HairdresserManager.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/hairdresser/Customer.h"
#include "minigames/hairdresser/Duvev.h"
#include "minigames/hairdresser/HairArea.h"
#include "minigames/hairdresser/Hairstyle.h"
#include "minigames/hairdresser/HairstylesManager.h"
#include "minigames/hairdresser/Patternstyle.h"
#include "minigames/hairdresser/PetalHair.h"
#include "minigames/hairdresser/PetalPlacesManager.h"
#include "save/DataManager.h"

#include <cmath>

namespace Tolvo::Minigames::Hairdresser {

using namespace Engine;

void HairdresserManager::Awake() {
    ClaimInstance(*this, "HairdresserManager");
    Scene& scene = GetScene();
    if (Customer* customer = scene.FindObjectOfType<Customer>(true)) {
        scriptCustomer = Ref<Customer>(*customer);
    }
    if (Duvev* duvev = scene.FindObjectOfType<Duvev>(true)) {
        scriptDuvev = Ref<Duvev>(*duvev);
    }
    if (HairArea* area = scene.FindObjectOfType<HairArea>(true)) {
        scriptHairArea = Ref<HairArea>(*area);
    }
    if (PetalPlacesManager* places = scene.FindObjectOfType<PetalPlacesManager>(true)) {
        scriptPetalPlacesManager = Ref<PetalPlacesManager>(*places);
    }
    if (Node* shelf = hairstylesContainer.Get()) {
        if (HairstylesManager* cards = shelf->GetComponent<HairstylesManager>()) {
            scriptHairstylesManager = Ref<HairstylesManager>(*cards);
        }
        // Read before Start moves the shelf to 0. A shelf laid out at x -1200 leaves towards 1200,
        // on the far side, while one laid out at 1200 goes back the way it came.
        hairstylesExitPointX = std::abs(shelf->AnchoredPosition().x);
    }
    FindTill();
}

void HairdresserManager::OnDestroy() {
    ReleaseInstance(*this);
}

void HairdresserManager::Start() {
    SoundSystem::Main().Play(HairstyleSlideIn);
    if (Node* shelf = hairstylesContainer.Get()) {
        // The cards are switched on from the tween's end, so their pulses and the holder's begin
        // with the shelf at rest.
        Tweens::AnchorPosX(*shelf, 0, slideInOutTime).SetEase(Ease::OutSine).OnComplete([this] {
            if (HairstylesManager* cards = scriptHairstylesManager.Get()) {
                cards->OnHairstylesArrived();
            }
        });
    }
}

void HairdresserManager::OnBlueprintTaken(Hairstyle& blueprint) {
    if (HairstylesManager* cards = scriptHairstylesManager.Get()) {
        cards->OnBlueprintTaken(blueprint);
    }
}

void HairdresserManager::OnBlueprintReturned(Hairstyle& blueprint) {
    blueprint.ScaleDown();
}

void HairdresserManager::OnHairstyleSelected(Hairstyle& newHairstyle) {
    SoundSystem::Main().Play(HairstylePlaced);
    // Must come before GetPetalsCount below, which asks the chosen card for its pattern. With no
    // card set it would fall back to First and use that count whichever card was dropped.
    selectedHairstyle = Ref<Hairstyle>(newHairstyle);
    if (Node* shelf = hairstylesContainer.Get()) {
        Tweens::AnchorPosX(*shelf, hairstylesExitPointX, slideInOutTime)
            .SetEase(Ease::InSine)
            .OnComplete([this] { MovePodiumDown(); });
    }
    // Runs at once, while the cards are still sliding out, so the places are requested before the
    // podium moves.
    if (PetalPlacesManager* places = scriptPetalPlacesManager.Get()) {
        places->InitializePetalPlaces(GetPetalsCount());
    }
    if (Duvev* duvev = scriptDuvev.Get()) {
        duvev->DrawingSelected();
    }
    SoundSystem::Main().Play(HairstyleSlideOutStageSlideIn);
}

void HairdresserManager::MovePodiumDown() {
    Node* podium = shelfPodium.Get();
    Node* down = shelfPodimDownPosition.Get();
    // With no podium or no target there is nothing to animate, so the next step is called directly
    // and the mirror view still opens. PodiumArrivedDown does the same when there is no petal
    // shelf.
    if (!podium || !down) {
        PodiumArrivedDown();
        return;
    }
    Tweens::AnchorPosY(*podium, down->AnchoredPosition().y, slideInOutTime)
        .SetEase(Ease::InOutSine)
        .OnComplete([this] { PodiumArrivedDown(); });
}

void HairdresserManager::PodiumArrivedDown() {
    Node* shelf = petalsContainer.Get();
    if (!shelf) {
        DuvevArrived();
        return;
    }
    Tweens::AnchorPosX(*shelf, 0, slideInOutTime).SetEase(Ease::OutSine).OnComplete([this] {
        DuvevArrived();
    });
}

// Last step of the chain: the stage and the customer are switched off and the mirror takes their
// place.
void HairdresserManager::DuvevArrived() {
    if (Node* stage = hairstyleStage.Get()) {
        stage->SetActive(false);
    }
    if (Customer* customer = scriptCustomer.Get()) {
        customer->GetNode().SetActive(false);
    }
    if (Node* mirror = customerMirror.Get()) {
        mirror->SetActive(true);
    }
}

std::vector<PetalHairType> HairdresserManager::GetHairstylePetals() const {
    // The cast gives null both for a card of another class and when no card is chosen, so either
    // case logs the error and answers an empty list.
    if (auto* pattern = dynamic_cast<Patternstyle*>(selectedHairstyle.Get())) {
        return pattern->CurrentHairstyle();
    }
    Log::Error("Can get petals, not valid Patternstyle class " + GetNode().Name());
    return {};
}

Hairstyle* HairdresserManager::SelectedHairstyle() const {
    return selectedHairstyle.Get();
}

bool HairdresserManager::IsFreeHairstyle() const {
    return GetCurrentPattern() == HairstylePattern::Free;
}

// Before a card is chosen this answers First, so IsFreeHairstyle is false and GetPetalsCount gives
// the count for First.
HairstylePattern HairdresserManager::GetCurrentPattern() const {
    Hairstyle* chosen = selectedHairstyle.Get();
    return chosen ? chosen->GetPatternType() : HairstylePattern::First;
}

// The enum value is the table index, so Free reads entry 2. Being static, it lets the card shelf
// size its patterns without a manager instance.
int HairdresserManager::GetPetalsCount(HairstylePattern pattern) {
    return HairArea::maxNumberOfPetals.at(static_cast<size_t>(pattern));
}

bool HairdresserManager::PlayPlacementAnimation(bool isCorrect) {
    if (Duvev* duvev = scriptDuvev.Get()) {
        if (isCorrect) {
            duvev->CorrectPlacement();
        } else {
            duvev->WrongPlacement();
        }
    }
    // Handed back unchanged, even when there is no Duvev to react.
    return isCorrect;
}

void HairdresserManager::PlacePetalOnStage(bool allPetalsPlaced) {
    SoundSystem::Main().Play(PlaceRemoveLeaf);
    if (!allPetalsPlaced) {
        return;
    }
    // The finished head is locked before the splash shows. UnlockCreation makes the petals movable
    // again.
    if (HairArea* area = scriptHairArea.Get()) {
        area->ToggleIPetalsActive(false);
    }
    if (Node* splash = bigSplashAnimation.Get()) {
        splash->SetActive(true);
    }
    SoundSystem::Main().Play(AllCorrectLeavesPlaced);
}

void HairdresserManager::RemovePetalFromStage() {
    till.HideCashMachine();
    SoundSystem::Main().Play(PlaceRemoveLeaf);
}

void HairdresserManager::UnlockCreation() {
    if (HairArea* area = scriptHairArea.Get()) {
        area->ToggleIPetalsActive(true);
    }
}

void HairdresserManager::OnMachineButtonPressed() {
    till.BeginPayment();
    Show(cashMachine, false);
    // During payment both ways of changing the head are closed: moving its petals and dropping new
    // ones.
    if (HairArea* area = scriptHairArea.Get()) {
        area->ToggleIPetalsActive(false);
        area->ToggleDropZone(false);
    }
    Show(cashMachinePanel, true);
}

// Reopens only the drop zone; the petals locked by OnMachineButtonPressed are released by
// UnlockCreation.
void HairdresserManager::OnPaymentGivenUp() {
    if (HairArea* area = scriptHairArea.Get()) {
        area->ToggleDropZone(true);
    }
}

void HairdresserManager::SaveCreation() {
    if (HairArea* area = scriptHairArea.Get()) {
        // The kinds are collected in the order of PlacedPetals and stored beside the positions and
        // rotations the area reports.
        std::vector<PetalHairType> kinds;
        for (const Ref<PetalHair>& petal : area->PlacedPetals()) {
            kinds.push_back(petal->typeOf);
        }
        // A scene without a customer saves the style under Type1.
        const CustomerLeafType customer =
            scriptCustomer ? scriptCustomer->CustomerType() : CustomerLeafType::Type1;
        HairstyleData record;
        record.SetNewHairstyleType(customer, std::move(kinds), area->GetPetalsPositions(),
                                   area->GetPetalsRotations());
        DataManager::MakeNewHairstyle(record);
    }
    // Outside the check, so the town opens even when there is no hair area and nothing was saved.
    ExitToMap();
}

}  // namespace Tolvo::Minigames::Hairdresser
