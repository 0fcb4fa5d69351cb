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
        group->SetSortingLayerName(windowSortingLayer);
        group->SetSortingOrder(windowSortingOrder);
    }
}

}  // namespace Tolvo::Map
