/*
 * Caches the area's node and collider, and lets TryPlacingPiece hand a piece to PlacingPiece only
 * after the subclass has agreed to take it.
 */
#include "minigames/kit/Droparea.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "minigames/kit/DropareaPiece.h"

namespace Tolvo::Minigames {

using namespace Engine;

void Droparea::Awake() {
    thisUiRect = Ref<Node>(GetNode());
    thisCollider2D = Ref<Collider>(GetNode().GetComponent<Collider>());
}

bool Droparea::TryPlacingPiece(DropareaPiece& piece) {
    bool isAccepted = IsAbleToPlacePiece(piece);
    if (isAccepted) {
        PlacingPiece(piece);
    }
    return isAccepted;
}

}  // namespace Tolvo::Minigames
