#pragma once
// A place in a shop that holds one piece (a blueprint's holder, a part's
// place on the plan) and decides whether it takes the piece brought to it.
// While it is empty it shows a pale outline of what belongs there, paler
// still while a piece hovers over it.

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Types.h"
#include "engine/ui/Image.h"

#include <glm/glm.hpp>

#include <vector>

namespace Tolvo::Minigames {

class DropspotPiece;

class Dropspot : public Engine::Component {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        type.Setting("placeholderImage", &Dropspot::placeholderImage)
            .Setting("isManuallyChangingPivot", &Dropspot::isManuallyChangingPivot)
            .Setting("placedDraggablePivot", &Dropspot::placedDraggablePivot)
            .Setting("takenDraggablePivot", &Dropspot::takenDraggablePivot)
            .Setting("isManuallyChangingZRotation", &Dropspot::isManuallyChangingZRotation)
            .Setting("placedDraggableZRotation", &Dropspot::placedDraggableZRotation)
            .Setting("takenDraggableZRotation", &Dropspot::takenDraggableZRotation)
            .Handler("RemoveFromScene", &Dropspot::RemoveFromScene);
    }

    /// Whether this spot takes the piece.
    virtual bool IsAbleToPlacePiece(DropspotPiece& piece) = 0;
    virtual void DraggableHoveringOver(DropspotPiece& piece);
    virtual void DraggableExitingHover(DropspotPiece& piece);
    /// Lets go of the placed piece; the argument is for subclasses.
    virtual void RemovePiece(DropspotPiece* piece);

    /// Places the piece when the spot is free and takes it.
    bool TryPlacingPiece(DropspotPiece& piece);
    void SetPivotFromCode(glm::vec2 takenObjectPivot, glm::vec2 placedObjectPivot);
    bool IsPiecePlaced() const { return static_cast<bool>(placedPiece); }
    DropspotPiece* PlacedPiece() const { return placedPiece.Get(); }
    glm::vec2 GetDropspotPosition() const;
    Engine::Collider* GetDropspotCollider2D() const { return thisCollider2D.Get(); }
    bool IsChangingPivot() const { return isPivotChangedFromCode || isManuallyChangingPivot; }
    bool IsManuallyChangingZRotation() const { return isManuallyChangingZRotation; }
    glm::vec2 GetObjectPlacedPivot() const { return placedDraggablePivot; }
    glm::vec2 GetObjectTakenPivot() const { return takenDraggablePivot; }
    float GetObjectPlacedZRotation() const { return placedDraggableZRotation; }
    float GetObjectTakenZRotation() const { return takenDraggableZRotation; }
    void RemoveFromScene();
    void ToggleActivateCollider(bool isActive);
    std::size_t HoveringCount() const { return hoveringPieces.size(); }

protected:
    void Awake() override;
    virtual void PlacingPiece(DropspotPiece& piece);

    Engine::Ref<Engine::Image> placeholderImage;
    bool isManuallyChangingPivot = false;
    glm::vec2 placedDraggablePivot{0.5f, 0.5f};
    glm::vec2 takenDraggablePivot{0.5f, 0.5f};
    bool isPivotChangedFromCode = false;
    bool isManuallyChangingZRotation = false;
    float placedDraggableZRotation = 0;  // degrees
    float takenDraggableZRotation = 0;   // degrees
    Engine::Ref<DropspotPiece> placedPiece;
    Engine::Ref<Engine::Node> thisUiRect;
    Engine::Ref<Engine::Collider> thisCollider2D;
    std::vector<Engine::Ref<DropspotPiece>> hoveringPieces;

private:
    void SetPlaceholderAlpha(float alpha);
};

}  // namespace Tolvo::Minigames
