/*
 * Finds the boat that a collider tagged "Boat" belongs to and tells it whether it is covered.
 */
#include "town/vehicles/BoatShelter.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "town/vehicles/Boat.h"

namespace Tolvo::Map {

using namespace Engine;

void BoatShelter::Cover(Collider& other, bool isUnder) {
    if (!other.CompareTag("Boat")) {
        return;
    }
    Node& node = other.GetNode();
    Boat* boat = node.GetComponent<Boat>();
    // The collider may sit on a direct child of the boat's node; nodes further up are not
    // searched.
    if (!boat && node.Parent()) {
        boat = node.Parent()->GetComponent<Boat>();
    }
    if (!boat) {
        Log::Error("Boat script not attached to boat");
        return;
    }
    boat->GoingUnder(isUnder);
}

}  // namespace Tolvo::Map
