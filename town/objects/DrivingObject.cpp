/*
 * Wraps a vehicle's drag in fixed steps: the subclass hook runs, and then the pointer is kept in
 * tempData.
 */
#include "town/objects/DrivingObject.h"

namespace Tolvo::Map {

using namespace Engine;

void DrivingObject::HandleBeginDrag(PointerEventData& eventData) {
    SetSortingLayerName(foregroundSortingLayer);
    OnDragStarted(eventData);
    tempData = eventData;
    isDragging = true;
}

void DrivingObject::HandleDrag(PointerEventData& eventData) {
    OnDragging(eventData);
    tempData = eventData;
}

void DrivingObject::HandleEndDrag(PointerEventData& eventData) {
    SetSortingLayerName(defaultSortingLayer);
    // Runs while isDragging is still true and before tempData takes the final pointer.
    OnDragEnded(eventData);
    tempData = eventData;
    isDragging = false;
    SoundSystem::Main().Play(ObjectPlacementSound);
}

}  // namespace Tolvo::Map
