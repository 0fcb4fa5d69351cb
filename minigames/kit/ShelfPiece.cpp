/*
 * Handles a shelf piece leaving its place: a drag off a drop spot lifts it from there and does not
 * tell the spawn spot, which otherwise hears that its piece was taken.
 */
#include "minigames/kit/ShelfPiece.h"

namespace Tolvo::Minigames {

using namespace Engine;

void ShelfPiece::OnDragStarted(PointerEventData&) {
    if (Dropspot* spot = hoverOverDropspot.Get()) {
        LiftFromDropspot(*spot);
        return;
    }
    if (Spawnspot* spot = spawnSpot.Get()) {
        spot->TakePiece(*this);
    }
}

void ShelfPiece::OnPulledOut() {
    Spawnspot* spot = spawnSpot.Get();
    if (spot && spot->IsChangingPivot()) {
        SetPivotPoint(spot->GetObjectTakenPivot());
    }
}

}  // namespace Tolvo::Minigames
