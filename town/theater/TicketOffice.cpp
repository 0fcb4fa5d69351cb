/*
 * Admits only characters to the window and changes their sorting layer and order while they stand
 * there. PlacingPiece remembers the old values, and both ways of leaving give them back through
 * ReturnToTown before the base class handles the departure.
 */
#include "town/theater/TicketOffice.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "town/characters/CharacterBase.h"

namespace Tolvo::Map {

using namespace Engine;

bool TicketOffice::IsAbleToPlacePiece(DropspotPiece& piece) {
    return dynamic_cast<CharacterBase*>(&piece) != nullptr;
}

void TicketOffice::PlacingPiece(DropspotPiece& piece) {
    Dropspot::PlacingPiece(piece);
    if (SortingGroup* group = piece.GetNode().GetComponent<SortingGroup>()) {
        // Both values must be read before they are overwritten below, as ReturnToTown has no other
        // source for them.
        occupantSortingLayer = group->SortingLayerName();
        occupantSortingOrder = group->SortingOrder();
        group->SetSortingLayerName(windowSortingLayer);
        group->SetSortingOrder(windowSortingOrder);
    }
}

void TicketOffice::RemovePiece(DropspotPiece& pieceToRemove) {
    if (placedPiece.Get() == &pieceToRemove) {
        ReturnToTown(pieceToRemove);
    }
    Dropspot::RemovePiece(pieceToRemove);
}

void TicketOffice::KickOutOccupant() {
    if (DropspotPiece* occupant = placedPiece.Get()) {
        ReturnToTown(*occupant);
    }
    Dropspot::KickOutOccupant();
}

void TicketOffice::ReturnToTown(DropspotPiece& piece) const {
    SortingGroup* group = piece.GetNode().GetComponent<SortingGroup>();
    if (!group) {
        return;
    }
    group->SetSortingOrder(occupantSortingOrder);
    // A character drawn at "Default" 0 becomes "Background" 17 at the window. If its layer has
    // changed since, that layer stays, yet the order still goes back to 0.
    if (group->SortingLayerName() == windowSortingLayer) {
        group->SetSortingLayerName(occupantSortingLayer);
    }
}

}  // namespace Tolvo::Map
