/*
 * Takes only pastas, and reports each one hung or lifted through the pasta itself.
 */
#include "minigames/plantnursery/PastaCrownspot.h"

#include "engine/core/Log.h"
#include "minigames/plantnursery/PastaBase.h"

namespace Tolvo::Minigames::PlantNursery {

using namespace Engine;

bool PastaCrownspot::IsAbleToPlacePiece(DropspotPiece& piece) {
    if (!dynamic_cast<PastaBase*>(&piece)) {
        Log::Error("Not a correct type of draggable, cant place it on dropspot! " + GetNode().Name());
        return false;
    }
    return true;
}

void PastaCrownspot::PlacingPiece(DropspotPiece& piece) {
    Dropspot::PlacingPiece(piece);
    if (auto* pasta = dynamic_cast<PastaBase*>(&piece)) {
        // Stored before PastaSelected, so the new kind is already readable while the manager
        // handles the call.
        typeOfPasta = pasta->typeOf;
        pasta->PastaSelected();
    }
}

void PastaCrownspot::RemovePiece(DropspotPiece* piece) {
    // Asks for the placed piece because the argument may be null, and does so before the base
    // removal.
    if (auto* pasta = dynamic_cast<PastaBase*>(PlacedPiece())) {
        pasta->PastaRemoved();
    }
    Dropspot::RemovePiece(piece);
}

}  // namespace Tolvo::Minigames::PlantNursery
