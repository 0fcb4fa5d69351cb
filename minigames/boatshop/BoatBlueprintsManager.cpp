/*
 * Makes the cards from the configured boats, pairs them with their resting places and controls
 * their scaling. Awake collects the places and Start matches cards to them, so Start depends on
 * the list that Awake filled. After that the shop manager calls in, first when a card is lifted
 * and then when one is chosen.
 */
#include "minigames/boatshop/BoatBlueprintsManager.h"

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/boatshop/BoatBlueprintBase.h"
#include "minigames/boatshop/BoatBlueprintSpawnspot.h"
#include "minigames/kit/PulseInTurn.h"

namespace Tolvo::Minigames::BoatShop {

using namespace Engine;

void BoatBlueprintsManager::Awake() {
    if (!ClaimInstance(*this, "BoatBlueprintsManager")) {
        return;
    }
    // One empty link for each boat, so that entry i belongs to allBoats[i]; a card that cannot be
    // made or finds no place leaves its entry empty, and readers of the pool must check for that.
    allPooledBlueprints.assign(allBoats.size(), {});
    allSpawnspots.clear();
    if (Node* holder = blueprintsHolder.Get()) {
        for (BoatBlueprintSpawnspot* spot : holder->GetComponentsInChildren<BoatBlueprintSpawnspot>()) {
            allSpawnspots.emplace_back(spot);
        }
    }
}

void BoatBlueprintsManager::OnDestroy() {
    ReleaseInstance(*this);
}

void BoatBlueprintsManager::Start() {
    std::vector<Ref<PulsingImage>> cards;
    for (std::size_t i = 0; i < allBoats.size(); ++i) {
        Node* copy =
            SceneBuilder::Instantiate(allBoats[i].boatBlueprintTemplate, blueprintsHolder.Get(), GetScene());
        BoatBlueprintBase* blueprint = copy ? copy->GetComponent<BoatBlueprintBase>() : nullptr;
        if (!blueprint) {
            Log::Error("Cant instantiate object of type BoatBlueprintBase");
            continue;
        }
        // The match uses the type set on the card itself, not the typeOf in allBoats. A card with
        // no matching place is not activated here and gets no turn in the pulses.
        for (auto& place : allSpawnspots) {
            if (place && place->BoatTypeOf() == blueprint->typeOf()) {
                allPooledBlueprints[i] = Ref<BoatBlueprintBase>(*blueprint);
                blueprint->SetSpawnSpot(*place);
                copy->SetActive(true);
            }
        }
        if (allPooledBlueprints[i]) {
            cards.emplace_back(blueprint->Pulse());
        }
    }
    if (PulseInTurn* pulse = waitingPulse.Get()) {
        pulse->SetCards(std::move(cards));
        pulse->StartPulse();
    }
}

bool BoatBlueprintsManager::IsPulsing() const {
    PulseInTurn* pulse = waitingPulse.Get();
    return pulse && pulse->IsPulsing();
}

void BoatBlueprintsManager::OnBlueprintSelected(BoatBlueprintBase& blueprint) {
    if (Node* row = blueprintsHolder.Get(); row && blueprintsOutPosition) {
        // Only x is animated, so the row keeps its height whatever the marker's y is.
        Tweens::AnchorPosX(*row, blueprintsOutPosition->AnchoredPosition().x, moveOutTime);
    }
    // The card was left large when it was lifted, so it has to be shrunk here.
    blueprint.ScaleDown();
}

void BoatBlueprintsManager::OnBlueprintTaken(BoatBlueprintBase& draggedBlueprint) {
    // Once a card has been lifted the round of pulses is over for good.
    if (PulseInTurn* pulse = waitingPulse.Get()) {
        pulse->StopPulse();
    }
    // The round can be stopped while a card is partly grown, so each card but the lifted one is
    // sent back to its rest size.
    for (auto& blueprint : allPooledBlueprints) {
        if (BoatBlueprintBase* other = blueprint.Get(); other && other != &draggedBlueprint) {
            other->ScaleDown();
        }
    }
    draggedBlueprint.ScaleImage(false);
}

}  // namespace Tolvo::Minigames::BoatShop
