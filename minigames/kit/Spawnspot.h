#pragma once
// The place a shop piece comes from and goes back to: a peg on the wall, a
// slot of the purse, a card's rest. It may give its pieces their pivot and
// turn while they rest on it and once they are taken.

#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

#include <glm/glm.hpp>

namespace Tolvo::Minigames {

class DraggableObject;

class Spawnspot : public Engine::Component {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        type.Setting("isManuallyChangingPivot", &Spawnspot::isManuallyChangingPivot)
            .Setting("placedDraggablePivot", &Spawnspot::placedDraggablePivot)
            .Setting("takenDraggablePivot", &Spawnspot::takenDraggablePivot)
            .Setting("placedDraggableZRotation", &Spawnspot::placedDraggableZRotation)
            .Setting("takenDraggableZRotation", &Spawnspot::takenDraggableZRotation);
    }

    /// Told when its piece is dragged away.
    virtual void TakePiece(DraggableObject& piece) { (void)piece; }
    /// Told when its piece comes back.
    virtual void ReturnPiece(DraggableObject& piece) { (void)piece; }

    void SetRotationFromCode(float placedObjectRotation, float takenObjectRotation);
    glm::vec2 GetSpawnPosition() const;
    bool IsChangingPivot() const { return isManuallyChangingPivot; }
    bool IsManuallyChangingZRotation() const { return isManuallyChangingZRotation; }
    glm::vec2 GetObjectPlacedPivot() const { return placedDraggablePivot; }
    glm::vec2 GetObjectTakenPivot() const { return takenDraggablePivot; }
    float GetObjectPlacedZRotation() const { return placedDraggableZRotation; }
    float GetObjectTakenZRotation() const { return takenDraggableZRotation; }

protected:
    void Awake() override;

    bool isManuallyChangingPivot = false;
    glm::vec2 placedDraggablePivot{0.5f, 0.5f};
    glm::vec2 takenDraggablePivot{0.5f, 0.5f};
    bool isManuallyChangingZRotation = false;
    float placedDraggableZRotation = 0;  // degrees
    float takenDraggableZRotation = 0;   // degrees
    Engine::Ref<Engine::Node> thisUiRect;
};

}  // namespace Tolvo::Minigames
