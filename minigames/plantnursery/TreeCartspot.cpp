/*
 * Tests by dynamic cast whether a dropped piece is a TreeBase, and once one is placed hands
 * control to it through TreeSelected before calling StopCross.
 */
#include "minigames/plantnursery/TreeCartspot.h"

#include "minigames/plantnursery/TreeBase.h"

namespace Tolvo::Minigames::PlantNursery {

bool TreeCartspot::IsAbleToPlacePiece(DropspotPiece& piece) {
    return IsRightKind(dynamic_cast<TreeBase*>(&piece) != nullptr);
}

void TreeCartspot::PlacingPiece(DropspotPiece& piece) {
    Dropspot::PlacingPiece(piece);
    if (auto* tree = dynamic_cast<TreeBase*>(&piece)) {
        tree->TreeSelected();
    }
    StopCross();
}

}  // namespace Tolvo::Minigames::PlantNursery
