/*
 * Tracks which character spot lies under a dragged character and, on release, seats it there or
 * lets it go. OnDragging keeps hoverOverCharacterspot current, and OnDragEnded relies on it
 * without a new raycast. The reference outlives a successful drop, so that the next OnDragStarted
 * knows which spot the character is leaving.
 */
#include "minigames/kit/DraggableCharacter.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace Tolvo::Minigames {

using namespace Engine;

void DraggableCharacter::Awake() {
    DraggableObject::Awake();
    characterspotLayerMask = LayerMask::GetMask("Characterspot");
}

void DraggableCharacter::OnDragStarted(PointerEventData&) {
    Characterspot* spot = hoverOverCharacterspot.Get();
    if (!spot) {
        return;
    }
    spot->DraggableHoveringOver(*this);
    // A spot keeps its own character: only the one this character sat on
    // lets go of it.
    if (spot->PlacedCharacter() == this) {
        spot->RemoveCharacter();
    }
}

void DraggableCharacter::OnDragging(PointerEventData& data) {
    // The direction is zero, so this tests the raised finger point itself and not a line.
    characterspotHit = Physics2D::Raycast(ProbePoint(data), {0, 0}, INFINITY, characterspotLayerMask);
    Collider* hit = characterspotHit.collider.Get();
    Characterspot* spot = hit ? hit->GetNode().GetComponent<Characterspot>() : nullptr;
    Characterspot* old = hoverOverCharacterspot.Get();
    // A hit on a collider without a Characterspot takes neither branch: the former spot stays
    // hovered until nothing is hit or another spot is.
    if (spot && spot != old) {
        if (old) {
            old->DraggableExitingHover(*this);
        }
        spot->DraggableHoveringOver(*this);
        hoverOverCharacterspot = Ref<Characterspot>(spot);
    } else if (!hit && old) {
        old->DraggableExitingHover(*this);
        hoverOverCharacterspot.Reset();
    }
}

void DraggableCharacter::OnDragEnded(PointerEventData&) {
    Characterspot* spot = hoverOverCharacterspot.Get();
    if (spot && spot->TryPlacingPiece(*this)) {
        PlaceOnDropSpot();
        return;
    }
    isStanding = false;
    PlaceElsewhere();
}

void DraggableCharacter::PlaceOnDropSpot() {
    Characterspot* spot = hoverOverCharacterspot.Get();
    if (!spot) {
        return;
    }
    SetParent(spot->GetNode());
    glm::vec2 at = spot->GetDropspotPosition();
    SetWorldPosition({at.x, at.y, 0}, 0);
    // Ends the hover on the spot but keeps the reference for the next lift.
    spot->DraggableExitingHover(*this);
}

}  // namespace Tolvo::Minigames
