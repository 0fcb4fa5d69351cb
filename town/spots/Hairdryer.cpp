/*
 * Runs the dryer's animation and hum whenever a character is dropped on it, recording no occupant,
 * so the next drop is accepted just the same.
 */
#include "town/spots/Hairdryer.h"

#include "engine/audio/SoundSystem.h"
#include "engine/scene/Node.h"
#include "town/characters/CharacterBase.h"

namespace Tolvo::Map {

using namespace Engine;

void Hairdryer::Awake() {
    Dropspot::Awake();
    if (StateMachine* animator = GetNode().GetComponentInChildren<StateMachine>(true)) {
        hairdryerAnimator = Ref<StateMachine>(*animator);
    }
}

bool Hairdryer::IsAbleToPlacePiece(DropspotPiece& draggedPiece) {
    return dynamic_cast<CharacterBase*>(&draggedPiece) != nullptr;
}

void Hairdryer::PlacingPiece(DropspotPiece&) {
    Activate();
}

void Hairdryer::Activate() {
    if (StateMachine* animator = hairdryerAnimator.Get()) {
        animator->SetTrigger("turnOn");
    }
    // A hum still running from an earlier drop is stopped first, so each drop starts it afresh.
    SoundSystem::Main().Stop(TurnOn.name);
    SoundSystem::Main().Play(TurnOn);
}

}  // namespace Tolvo::Map
