/*
 * Sends a piece home from its place, and tells ReredIro about a drag once the base class has
 * handled the event.
 */
#include "minigames/plantnursery/NurseryPiece.h"

#include "minigames/plantnursery/PlantNurseryManager.h"
#include "minigames/plantnursery/ReredIro.h"

namespace Tolvo::Minigames::PlantNursery {

using namespace Engine;

namespace {
// Null when either the manager or its mascot is absent, so callers need just one check.
ReredIro* Mascot() {
    PlantNurseryManager* manager = PlantNurseryManager::Instance();
    return manager ? manager->Rerediro() : nullptr;
}
}  // namespace

void NurseryPiece::RemoveFromSelection() {
    // A hovered place is asked to let go only if the piece also lies on one.
    if (Dropspot* spot = hoverOverDropspot.Get(); spot && isOnDropspot) {
        spot->RemovePiece(nullptr);
    }
    ReturnToSpawnPoint();
    SetObjectInteraction(true);
}

void NurseryPiece::DragWatched(PointerEventData& data) {
    DropspotPiece::OnDragging(data);
    if (ReredIro* mascot = Mascot()) {
        mascot->LookAtDraggedObject(true);
    }
}

void NurseryPiece::DragWatchedEnded(PointerEventData& data) {
    DropspotPiece::OnDragEnded(data);
    if (ReredIro* mascot = Mascot()) {
        mascot->DraggedObjectLetGo();
    }
}

}  // namespace Tolvo::Minigames::PlantNursery
