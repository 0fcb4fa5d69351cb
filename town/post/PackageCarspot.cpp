/*
 * Accepts parcels for the post car and passes them on to it, keeping no list of its own. Awake
 * finds the car among the node's parents; without one, placing and removing do nothing here.
 */
#include "town/post/PackageCarspot.h"

#include "engine/scene/Node.h"
#include "town/post/Package.h"
#include "town/post/PostCar.h"

namespace Tolvo::Map {

using namespace Engine;

void PackageCarspot::Awake() {
    Dropspot::Awake();
    if (PostCar* car = GetNode().GetComponentInParent<PostCar>(true)) {
        scriptPostCar = Ref<PostCar>(*car);
    }
}

PostCar* PackageCarspot::ScriptPostCar() const {
    return scriptPostCar.Get();
}

bool PackageCarspot::IsAbleToPlacePiece(DropspotPiece& draggedPiece) {
    return dynamic_cast<Package*>(&draggedPiece) != nullptr;
}

void PackageCarspot::PlacingPiece(DropspotPiece& draggedPiece) {
    if (PostCar* car = scriptPostCar.Get()) {
        car->AddObjectToParent(draggedPiece, false);
    }
}

// Going through the car, and not just unparenting the piece, is what also hides its bubble.
void PackageCarspot::RemovePiece(DropspotPiece& pieceToRemove) {
    if (PostCar* car = scriptPostCar.Get()) {
        car->RemoveAsParentedObject(pieceToRemove);
    }
}

}  // namespace Tolvo::Map
