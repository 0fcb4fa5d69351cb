/*
 * Slides a scroll view's content sideways on behalf of one piece at a time. A piece claims the
 * shelf, its movements then shift the content, and it gives the shelf up at the end; calls from
 * other pieces change nothing meanwhile.
 */
#include "minigames/kit/ShelfMover.h"

#include "engine/scene/Node.h"
#include "engine/ui/ScrollRect.h"
#include "minigames/kit/DraggableObject.h"

namespace Tolvo::Minigames {

using namespace Engine;

void ShelfMover::OnEnable() {
    ScrollRect* scroll = GetNode().GetComponent<ScrollRect>();
    mContent = Ref<Node>(scroll ? scroll->Content() : nullptr);
    thisUiRect = Ref<Node>(GetNode());
}

void ShelfMover::SetCurrentMoverPiece(DraggableObject& moverPiece) {
    if (!currentMoverPiece) {
        currentMoverPiece = Ref<DraggableObject>(moverPiece);
    }
}

void ShelfMover::ResetCurrentMoverPiece(DraggableObject& moverPiece) {
    if (currentMoverPiece == &moverPiece) {
        currentMoverPiece.Reset();
    }
}

void ShelfMover::MoveWithItem(float movementValue, DraggableObject& moverPiece) {
    Node* content = mContent.Get();
    if (!content || !currentMoverPiece || currentMoverPiece != &moverPiece) {
        return;
    }
    glm::vec3 at = content->WorldPosition();
    // The movement is a world offset: content at x 100 moved by -15 lands at 85.
    content->SetWorldPosition({at.x + movementValue, at.y, 0});
}

}  // namespace Tolvo::Minigames
