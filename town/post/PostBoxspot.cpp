/*
 * Decides whether a post box takes a dropped piece. Placing and removing are only logged here, as
 * the parcel does the opening itself in Package::PlaceOnDropSpot.
 */
#include "town/post/PostBoxspot.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "town/post/Package.h"

namespace Tolvo::Map {

using namespace Engine;

bool PostBoxspot::IsAbleToPlacePiece(DropspotPiece& draggedPiece) {
    auto* package = dynamic_cast<Package*>(&draggedPiece);
    // The setting's value counts from 0: value 2 takes parcels for box 3.
    return package && package->PostBox() == static_cast<int>(postBox) + 1;
}

void PostBoxspot::PlacingPiece(DropspotPiece& draggedPiece) {
    Log::Info("Placing " + draggedPiece.GetNode().Name());
}

void PostBoxspot::RemovePiece(DropspotPiece& pieceToRemove) {
    Log::Info("Removing " + pieceToRemove.GetNode().Name());
}

}  // namespace Tolvo::Map
