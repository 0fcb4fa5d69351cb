/*
 * Keeps track of which piece occupies a spot and which spot a dragged piece is over. During a
 * drag, OnDragging looks up the spot at the piece's position and tells spots when the hover begins
 * and ends, using hoverOverDropspot to notice a change. Occupancy lives in the spot's placedPiece,
 * which TryPlacingPiece fills only when it is empty.
 */
#include "town/objects/Dropspot.h"

#include "engine/physics/Physics2D.h"
#include "engine/scene/Node.h"

namespace Tolvo::Map {

using namespace Engine;

void Dropspot::Awake() {
    thisCollider2D = Ref<Collider>(GetNode().GetComponent<Collider>());
}

bool Dropspot::TryPlacingPiece(DropspotPiece& draggedPiece) {
    if (placedPiece || !IsAbleToPlacePiece(draggedPiece)) {
        return false;
    }
    PlacingPiece(draggedPiece);
    return true;
}

void Dropspot::PlacingPiece(DropspotPiece& draggedPiece) {
    placedPiece = Ref<DropspotPiece>(draggedPiece);
}

void Dropspot::RemovePiece(DropspotPiece& pieceToRemove) {
    // Only the occupant's own removal frees the spot, so a call for another piece leaves it taken.
    if (placedPiece.Get() == &pieceToRemove) {
        placedPiece.Reset();
    }
}

void Dropspot::KickOutOccupant() {
    placedPiece.Reset();
}

void Dropspot::ToggleCollider(bool isEnabled) {
    if (Collider* collider = thisCollider2D.Get()) {
        collider->SetEnabled(isEnabled);
    }
}

void DropspotPiece::Awake() {
    // The base sets the water mask, the home parent and the original scale that dragging relies
    // on.
    MovableObject::Awake();
    dropspotLayerMask = LayerMask::GetMask("Dropspot");
}

Dropspot* DropspotPiece::SpotAt(glm::vec2 point) const {
    Collider* hit = Physics2D::OverlapPoint(point, dropspotLayerMask);
    return hit ? hit->GetNode().GetComponent<Dropspot>() : nullptr;
}

void DropspotPiece::OnDragging(PointerEventData& eventData) {
    worldPosition = WorldPointOf(eventData.position);
    // Tests the point where LateUpdate puts the piece: a finger at y 1 with an offset of 0.2 looks
    // at y 1.2.
    Collider* hit =
        Physics2D::OverlapPoint({worldPosition.x, worldPosition.y + dragOffsetY}, dropspotLayerMask);
    if (hit) {
        Dropspot* spot = hit->GetNode().GetComponent<Dropspot>();
        if (spot && spot != hoverOverDropspot.Get()) {
            if (Dropspot* old = hoverOverDropspot.Get()) {
                old->DraggableExitingHover(*this);
            }
            spot->DraggableHoveringOver(*this);
            hoverOverDropspot = Ref<Dropspot>(*spot);
        }
    } else if (Dropspot* old = hoverOverDropspot.Get()) {
        old->DraggableExitingHover(*this);
        hoverOverDropspot.Reset();
    }
}

void DropspotPiece::PlaceOnDropSpot() {
    if (Dropspot* spot = hoverOverDropspot.Get()) {
        spot->DraggableExitingHover(*this);
    }
}

}  // namespace Tolvo::Map
