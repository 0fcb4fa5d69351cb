#pragma once
// The long shelf of pieces that a finger scrolls sideways: the first piece
// pressed holds the shelf, and the shelf's row follows that finger.

#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

namespace Tolvo::Minigames {

class DraggableObject;

class ShelfMover : public Engine::Component {
public:
    static void Describe(Engine::Type<ShelfMover>&) {}
    void OnEnable() override;

    /// The piece holds the shelf, unless another holds it already.
    void SetCurrentMoverPiece(DraggableObject& moverPiece);
    void ResetCurrentMoverPiece(DraggableObject& moverPiece);
    /// Slides the row sideways, for the piece that holds the shelf only.
    void MoveWithItem(float movementValue, DraggableObject& moverPiece);
    Engine::Node* GetUiRect() const { return thisUiRect.Get(); }
    DraggableObject* CurrentMoverPiece() const { return currentMoverPiece.Get(); }

private:
    Engine::Ref<Engine::Node> mContent;
    Engine::Ref<Engine::Node> thisUiRect;
    Engine::Ref<DraggableObject> currentMoverPiece;
};

}  // namespace Tolvo::Minigames
