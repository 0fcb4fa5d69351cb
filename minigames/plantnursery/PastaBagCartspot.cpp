/*
 * Accepts only bags, and on placing one runs the base placement, then the bag's report to the
 * manager, then the end of the cross.
 */
#include "minigames/plantnursery/PastaBagCartspot.h"

#include "engine/core/Log.h"
#include "minigames/plantnursery/PastaBagBase.h"

namespace Tolvo::Minigames::PlantNursery {

using namespace Engine;

bool PastaBagCartspot::IsAbleToPlacePiece(DropspotPiece& piece) {
    return IsRightKind(dynamic_cast<PastaBagBase*>(&piece) != nullptr);
}

void PastaBagCartspot::PlacingPiece(DropspotPiece& piece) {
    Dropspot::PlacingPiece(piece);
    if (auto* bag = dynamic_cast<PastaBagBase*>(&piece)) {
        bag->PastaBagSelected();
    }
    StopCross();
}

PastaBagBase* PastaBagCartspot::GetPlacedBag() const {
    // The cast gives null both for an empty place and for a piece of another kind.
    auto* bag = dynamic_cast<PastaBagBase*>(PlacedPiece());
    if (!bag) {
        Log::Error("No bag found to return");
    }
    return bag;
}

}  // namespace Tolvo::Minigames::PlantNursery
